// Key selection of the level cipher over the platform's DES-CBC and Base64.
#include "board/level/QT.h"

#include "platform/core/Settings.h"
#include "platform/text/Base64.h"
#include "platform/text/DesCbc.h"

namespace {

// The key bytes: the first 8 characters as ASCII (anything else becomes "?") when there are more than 8.
std::string KeyMaterial(std::string_view pass) {
    std::string key;
    size_t characters = 0;
    for (const char ch : pass) {
        const auto byte = static_cast<unsigned char>(ch);
        if ((byte & 0xC0) == 0x80) continue;  // inside a UTF-8 sequence
        if (++characters <= 8) key.push_back(byte < 0x80 ? ch : '?');
    }
    return characters > 8 ? key : QT::KEY_64();
}

}  // namespace

std::string QT::KEY_64() { return Engine::Settings::Current().GetString("cipher.KEY_64"); }

std::string QT::IV_64() { return Engine::Settings::Current().GetString("cipher.IV_64"); }

Engine::Outcome<std::string> QT::EnCrypt(std::string_view strContent, std::string_view strKey) {
    if (strContent.empty()) return Engine::Outcome<std::string>::Ok({});
    Engine::Outcome<std::string> cipher = Engine::DesCbc::Encrypt(strContent, KeyMaterial(strKey), IV_64());
    if (!cipher) return cipher;
    return Engine::Outcome<std::string>::Ok(Engine::Base64::Encode(*cipher));
}

Engine::Outcome<std::string> QT::DeCrypt(std::string_view strContent, std::string_view strKey) {
    if (strContent.empty()) return Engine::Outcome<std::string>::Ok({});
    std::optional<std::string> cipher = Engine::Base64::Decode(strContent);
    if (!cipher) return Engine::Outcome<std::string>::Fail("not Base64");
    return Engine::DesCbc::Decrypt(*cipher, KeyMaterial(strKey), IV_64());
}
