// The level cipher: DES-CBC with PKCS#7 padding, cipher text in Base64. The fallback key and the IV are
// deployment settings ("cipher.KEY_64", "cipher.IV_64" in settings.json).
#pragma once

#include <string>
#include <string_view>

#include "platform/text/Outcome.h"

class QT {
public:
    // Empty content gives the empty text. The key is the first 8 characters of `strKey` when it is longer
    // than 8, else KEY_64, which DES refuses for its length: short pass phrases fail with a cipher error.
    static Engine::Outcome<std::string> EnCrypt(std::string_view strContent, std::string_view strKey);
    // Empty content gives the empty text. Fails when the content is not Base64, for a wrong key or
    // damaged cipher text (bad padding), and for the same key errors as EnCrypt.
    static Engine::Outcome<std::string> DeCrypt(std::string_view strContent, std::string_view strKey);

    static std::string KEY_64();
    static std::string IV_64();
};
