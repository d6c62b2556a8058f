// Base64 and DES-CBC against published vectors, and their failures.
#include <gtest/gtest.h>

#include "platform/text/Base64.h"
#include "platform/text/DesCbc.h"

namespace {

// Checks the Base64 and DES-CBC code by known answers, by round trips and by input that must be
// refused. FromHex turns the hex vectors into the raw bytes the cipher takes and returns. Cipher
// results carry either a value or an error text, so the tests look at the result before using its
// value, and some also check which reason was given.
std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

TEST(Base64, EncodesTheStandardVectors) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, text] : vectors) {
        EXPECT_EQ(Engine::Base64::Encode(plain), text);
        EXPECT_EQ(Engine::Base64::Decode(text), plain);
    }
}

TEST(Base64, RoundTripsEveryByteValue) {
    std::string bytes;
    // The 256 bytes include zero and those above 127, which are negative where char is signed.
    for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
    EXPECT_EQ(Engine::Base64::Decode(Engine::Base64::Encode(bytes)), bytes);
}

TEST(Base64, RejectsWhatIsNotBase64) {
    // "Zg" and "Zg=" lack padding, and "Zg==Zg==" goes on after it. "Zh==" has the right shape,
    // but its "h" sets a bit that no output byte uses; accepting it would give "f" two encodings.
    for (const char* text : {"Zg", "Zg=", "Z!==", "Zm9v!", "Zg==Zg==", "Zh==", "Zm9vYmFy====", "é"})
        EXPECT_FALSE(Engine::Base64::Decode(text)) << text;
}

TEST(Base64, SkipsLineBreaks) { EXPECT_EQ(Engine::Base64::Decode("Zm9v\nYmFy\n"), "foobar"); }

// The CBC example of FIPS 81, followed by the full block of padding PKCS#7 adds to whole blocks.
TEST(DesCbc, MatchesThePublishedCbcExample) {
    const std::string key = FromHex("0123456789abcdef");
    const std::string iv = FromHex("1234567890abcdef");
    const std::string plain = "Now is the time for all ";
    auto cipher = Engine::DesCbc::Encrypt(plain, key, iv);
    ASSERT_TRUE(cipher) << cipher.error;
    ASSERT_EQ(cipher->size(), 32u);
    EXPECT_EQ(cipher->substr(0, 24), FromHex("e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6"));
    auto back = Engine::DesCbc::Decrypt(*cipher, key, iv);
    ASSERT_TRUE(back) << back.error;
    EXPECT_EQ(*back, plain);
}

TEST(DesCbc, PadsEveryLengthToWholeBlocks) {
    for (size_t n = 0; n <= 17; ++n) {
        const std::string plain(n, 'x');
        auto cipher = Engine::DesCbc::Encrypt(plain, "abcdefgh", "Wq4ZrB7m");
        ASSERT_TRUE(cipher);
        // Padding always adds 1 to 8 bytes: 7 bytes become 8, while 8 become 16.
        EXPECT_EQ(cipher->size(), (n / 8 + 1) * 8);
        EXPECT_EQ(*Engine::DesCbc::Decrypt(*cipher, "abcdefgh", "Wq4ZrB7m"), plain);
    }
}

TEST(DesCbc, RefusesKeysAndIvsOfTheWrongSize) {
    // A DES key is 8 bytes. These are empty, one short, one over and far too long, and none may be
    // cut or filled up to fit.
    for (const char* key : {"", "1234567", "123456789", "Qx7pLm2VtrZ9wcKd4HnbY6sJfa3RuTe8gBvN1yPo"}) {
        auto cipher = Engine::DesCbc::Encrypt("text", key, "Wq4ZrB7m");
        EXPECT_FALSE(cipher);
        EXPECT_NE(cipher.error.find("cipher error"), std::string::npos);
        // Eight bytes are one whole block, so the length of the cipher text is no reason to refuse
        // here.
        EXPECT_FALSE(Engine::DesCbc::Decrypt(std::string(8, 'x'), key, "Wq4ZrB7m"));
    }
    EXPECT_FALSE(Engine::DesCbc::Encrypt("text", "abcdefgh", "short"));
}

TEST(DesCbc, RefusesWeakKeys) {
    // This is one of the four weak keys of DES, under which encrypting twice gives back the plain
    // text.
    EXPECT_FALSE(Engine::DesCbc::Encrypt("text", FromHex("0101010101010101"), "Wq4ZrB7m"));
}

TEST(DesCbc, RefusesDamagedCipherText) {
    auto cipher = Engine::DesCbc::Encrypt("a level text of some length", "abcdefgh", "Wq4ZrB7m");
    ASSERT_TRUE(cipher);
    EXPECT_FALSE(Engine::DesCbc::Decrypt("", "abcdefgh", "Wq4ZrB7m"));
    // The 27-byte text encrypts to 32 bytes; 29 are left, which is not a whole number of blocks.
    EXPECT_FALSE(Engine::DesCbc::Decrypt(cipher->substr(0, cipher->size() - 3), "abcdefgh", "Wq4ZrB7m"));
    // CBC does not itself detect a wrong key; the last block decrypts to bytes that do not form
    // valid padding. Key and text are fixed, so the outcome is the same on each run.
    auto wrongKey = Engine::DesCbc::Decrypt(*cipher, "abcdefgX", "Wq4ZrB7m");
    EXPECT_FALSE(wrongKey);
    EXPECT_NE(wrongKey.error.find("padding"), std::string::npos);
}

}  // namespace
