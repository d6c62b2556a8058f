// DES in CBC mode with PKCS#7 padding, as the level files are enciphered.
#pragma once

#include <string>
#include <string_view>

#include "platform/text/Outcome.h"

namespace Engine::DesCbc {

// `key` and `iv` must be exactly 8 bytes; another length, or a weak DES key, fails with a cipher error.
Outcome<std::string> Encrypt(std::string_view plain, std::string_view key, std::string_view iv);

// Fails for a bad key or IV, for cipher text that is not whole 8-byte blocks, and for bad padding (the
// usual sign of a wrong key or damaged text).
Outcome<std::string> Decrypt(std::string_view cipher, std::string_view key, std::string_view iv);

}  // namespace Engine::DesCbc
