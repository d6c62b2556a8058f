// Base64 through Nettle.
#include "platform/text/Base64.h"

#include <cstdint>

#include <nettle/base64.h>

namespace Engine::Base64 {

// Turns bytes into padded Base64 text and back, one whole string per call, with no state kept
// between calls.
std::string Encode(std::string_view bytes) {
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
    return text;
}

std::optional<std::string> Decode(std::string_view text) {
    base64_decode_ctx ctx;
    base64_decode_init(&ctx);
    std::string bytes(BASE64_DECODE_LENGTH(text.size()), '\0');
    size_t written = bytes.size();
    if (!base64_decode_update(&ctx, &written, reinterpret_cast<uint8_t*>(bytes.data()), text.size(), text.data()))
        return std::nullopt;
    if (!base64_decode_final(&ctx)) return std::nullopt;
    // The buffer was sized for the most the text could hold: 8 characters ending in "==" reserve 6
    // bytes but yield 4, so the surplus is cut.
    bytes.resize(written);
    return bytes;
}

}  // namespace Engine::Base64
