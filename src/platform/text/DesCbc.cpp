// DES-CBC through Nettle; the PKCS#7 padding is ours, as Nettle leaves padding to the caller.
#include "platform/text/DesCbc.h"

#include <cstdint>

#include <fmt/format.h>
#include <nettle/cbc.h>
#include <nettle/des.h>

namespace Engine::DesCbc {
namespace {

// Enciphers and deciphers whole strings with DES in CBC mode. Both directions first run Prepare,
// which checks the key and IV and fills a Keyed that is local to the call, then give Nettle's CBC
// routine the block adapter for their direction. Encrypt pads before the cipher runs; Decrypt
// checks and strips that padding afterwards.
struct Keyed {
    des_ctx ctx;
    uint8_t iv[DES_BLOCK_SIZE];
};

// Sets up the key schedule and the IV, or says why it cannot.
std::string Prepare(std::string_view key, std::string_view iv, Keyed& out) {
    // Both lengths are checked before the bytes are touched, because des_set_key and the copy loop
    // each read 8 bytes without knowing where the view ends.
    if (key.size() != DES_KEY_SIZE) return fmt::format("cipher error: the DES key must be 8 bytes, not {}", key.size());
    if (iv.size() != DES_BLOCK_SIZE) return fmt::format("cipher error: the DES IV must be 8 bytes, not {}", iv.size());
    if (!des_set_key(&out.ctx, reinterpret_cast<const uint8_t*>(key.data()))) return "cipher error: weak DES key";
    // The IV is copied because Nettle's CBC routines overwrite it with the last cipher block as
    // they run.
    for (size_t i = 0; i < DES_BLOCK_SIZE; ++i) out.iv[i] = static_cast<uint8_t>(iv[i]);
    return {};
}

uint8_t* Bytes(std::string& s) { return reinterpret_cast<uint8_t*>(s.data()); }

// Nettle's CBC takes a generic block function; these give DES that exact signature.
void EncryptBlocks(const void* ctx, size_t length, uint8_t* dst, const uint8_t* src) {
    des_encrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}
void DecryptBlocks(const void* ctx, size_t length, uint8_t* dst, const uint8_t* src) {
    des_decrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}

}  // namespace

Outcome<std::string> Encrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    Keyed keyed;
    if (std::string why = Prepare(key, iv, keyed); !why.empty()) return Outcome<std::string>::Fail(std::move(why));
    // PKCS#7: always 1..8 bytes of padding, each holding the padding length.
    const size_t pad = DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE;
    std::string block(plain);
    // A 5-byte text gets three bytes of value 3, and an 8-byte text gets a whole extra block of
    // eight 8s, so the last byte is a padding length for Decrypt whatever the size.
    block.append(pad, static_cast<char>(pad));
    std::string cipher(block.size(), '\0');
    cbc_encrypt(&keyed.ctx, EncryptBlocks, DES_BLOCK_SIZE, keyed.iv, block.size(),
                Bytes(cipher), Bytes(block));
    return Outcome<std::string>::Ok(std::move(cipher));
}

Outcome<std::string> Decrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    Keyed keyed;
    if (std::string why = Prepare(key, iv, keyed); !why.empty()) return Outcome<std::string>::Fail(std::move(why));
    // Empty input is refused too: even an empty plain text enciphers to 8 bytes, and plain.back()
    // below needs at least one byte.
    if (cipher.empty() || cipher.size() % DES_BLOCK_SIZE != 0)
        return Outcome<std::string>::Fail(
            fmt::format("cipher error: {} bytes of cipher text are not whole 8-byte blocks", cipher.size()));
    std::string in(cipher);
    std::string plain(in.size(), '\0');
    cbc_decrypt(&keyed.ctx, DecryptBlocks, DES_BLOCK_SIZE, keyed.iv, in.size(),
                Bytes(plain), Bytes(in));
    const size_t pad = static_cast<uint8_t>(plain.back());
    // The range test comes first and guards the loop: with pad at most 8 and at least 8 bytes of
    // text, the index cannot run below zero. A last byte of 3 then requires the last three bytes
    // to be 3.
    bool padded = pad >= 1 && pad <= DES_BLOCK_SIZE;
    for (size_t i = 0; padded && i < pad; ++i) padded = static_cast<uint8_t>(plain[plain.size() - 1 - i]) == pad;
    if (!padded) return Outcome<std::string>::Fail("cipher error: bad padding (wrong key or damaged cipher text)");
    plain.resize(plain.size() - pad);
    return Outcome<std::string>::Ok(std::move(plain));
}

}  // namespace Engine::DesCbc
