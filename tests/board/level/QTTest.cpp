// The level cipher: key selection from the pass phrase, round trips, and damaged texts.
#include <gtest/gtest.h>

#include "board/level/GameSetting.h"
#include "board/level/QT.h"
#include "board/level/SaveLoadUtility.h"
#include "platform/core/Log.h"

namespace {

// Enciphers and deciphers level texts with `QT` and checks which part of the pass phrase matters.
// Failures are looked at twice: as the error `QT` returns, and as the line `SaveLoadUtility` logs
// when a damaged text yields no level. This text is 29 bytes, which padding brings to 32, or 44
// Base64 characters.
const std::string kEmptyLevel = R"({"VD":[],"pc":[],"groups":[]})";

TEST(QT, TheShippedPassPhraseComesFromTheSettings) {
    EXPECT_EQ(GameSetting::pass(), "fig#847392615");
    EXPECT_EQ(QT::IV_64(), "Wq4ZrB7m");
    EXPECT_EQ(QT::KEY_64().size(), 40u);
}

// Reference cipher text made with an independent DES-CBC/PKCS#7 implementation (OpenSSL), key "fig#8473".
TEST(QT, MatchesAnIndependentImplementation) {
    auto cipher = QT::EnCrypt(kEmptyLevel, "fig#847392615");
    ASSERT_TRUE(cipher) << cipher.error;
    EXPECT_EQ(*cipher, "H4Yur/gZgbgYsYMY4YVy3CpUTBkMZbezs/gfIFlLqo8=");
}

TEST(QT, RoundTripsTextsIncludingTheEmptyOne) {
    // The 1000 bytes fill 125 blocks exactly, so PKCS#7 adds a whole block of padding. The
    // multi-byte characters check that bytes come back unchanged.
    for (const std::string& content : {std::string(), kEmptyLevel, std::string("Gro\xC3\x9F\x65r Bus \xE2\x9C\x93"),
                                      std::string(1000, 'x')}) {
        auto cipher = QT::EnCrypt(content, GameSetting::pass());
        ASSERT_TRUE(cipher) << cipher.error;
        // Empty text stays empty; padding alone would have made one block of it.
        EXPECT_EQ(cipher->empty(), content.empty());
        auto plain = QT::DeCrypt(*cipher, GameSetting::pass());
        ASSERT_TRUE(plain) << plain.error;
        EXPECT_EQ(*plain, content);
    }
}

TEST(QT, APassPhraseOfEightCharactersOrFewerFails) {
    // Exactly eight characters is already too short: the first phrase shows that a ninth is
    // required.
    for (const char* pass : {"fig#8473", "short", ""}) {
        auto cipher = QT::EnCrypt(kEmptyLevel, pass);
        EXPECT_FALSE(cipher) << pass;
        EXPECT_NE(cipher.error.find("cipher error"), std::string::npos);
        EXPECT_FALSE(QT::DeCrypt("H4Yur/gZgbgYsYMY4YVy3CpUTBkMZbezs/gfIFlLqo8=", pass));
    }
}

TEST(QT, OnlyTheFirstEightCharactersOfALongerPassPhraseCount) {
    auto cipher = QT::EnCrypt(kEmptyLevel, "fig#8473X");
    ASSERT_TRUE(cipher);
    EXPECT_EQ(*QT::DeCrypt(*cipher, "fig#847392615"), kEmptyLevel);
    EXPECT_EQ(*QT::DeCrypt(*cipher, "fig#8473-something-else"), kEmptyLevel);
}

TEST(QT, DamagedCipherTextsGiveNoLevel) {
    auto cipher = QT::EnCrypt(kEmptyLevel, GameSetting::pass());
    ASSERT_TRUE(cipher);
    // Cutting one character leaves 43, not a multiple of four. Cutting four leaves 40, valid
    // Base64 but only 30 bytes. The last case deciphers correctly and fails only as JSON.
    const std::pair<std::string, const char*> cases[] = {
        {"not base64 at all!", "not Base64"},
        {cipher->substr(0, cipher->size() - 1), "not Base64"},
        {cipher->substr(0, cipher->size() - 4), "not whole 8-byte blocks"},
        {"AAAAAAA=", "not whole 8-byte blocks"},
        {*QT::EnCrypt(kEmptyLevel, "another pass"), "bad padding"},
        {*QT::EnCrypt("this is not JSON", GameSetting::pass()), "malformed JSON"},
    };
    for (const auto& [text, reason] : cases) {
        // A new capture for each case, so a reason logged for an earlier text cannot satisfy a
        // later one.
        Engine::Log::Capture log;
        EXPECT_FALSE(SaveLoadUtility::GetLevel(text, true)) << text;
        EXPECT_TRUE(log.Contains(reason)) << text;
    }
}

TEST(QT, APlainTextReadAsEncipheredIsRefused) {
    // The flag decides how the text is read; the decoder does not fall back to the other form.
    EXPECT_FALSE(SaveLoadUtility::DecodeLevel(kEmptyLevel, true));
    EXPECT_FALSE(SaveLoadUtility::DecodeLevel(*QT::EnCrypt(kEmptyLevel, GameSetting::pass()), false));
}

}  // namespace
