/*
 * Turns script text into a list of actions that can be played front to back. Each line loses its
 * comment, is split into words and goes to ParseLine, which reads the frame, picks the branch or
 * helper for the verb and hands back a filled action or a reason. ReadScript puts the script's
 * name and the line number before that reason and stops at the first bad line, so a caller gets
 * the whole script or none of it. It also orders the actions by frame, separately within each
 * stretch between waits, because frames after a wait count from a new start.
 */
#include "headless/ScriptReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

#include "platform/text/Excerpt.h"
#include "platform/text/TextFile.h"
#include "platform/text/WholeNumber.h"
#include "playerdata/data/PlayerDataStore.h"

namespace {

using Result = Engine::Outcome<std::vector<ScriptAction>>;

// The word must be used up to its last character: "12" and "-3.5" pass as floats, "12x" fails
// because ptr stops at the x, and an empty word fails with an error code. For a floating type
// from_chars also takes "inf" and "nan", so the caller tests for finite values itself.
template <class T>
bool ParseNumber(const std::string& word, T& value) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// `word` as a whole number of 0 or more into `value`; why not, when it is not one that fits T.
template <class T>
std::optional<std::string> ReadCount(const std::string& word, T& value) {
    switch (Engine::Strings::ReadWholeNumber(word, value)) {
        case Engine::Strings::WholeNumberRead::Ok: return std::nullopt;
        case Engine::Strings::WholeNumberRead::TooLarge:
            return Engine::Strings::Quote(word) + " is too large: at most " + std::to_string(std::numeric_limits<T>::max());
        case Engine::Strings::WholeNumberRead::NotDigits: break;
    }
    return Engine::Strings::Quote(word) + " is not a whole number of 0 or more";
}

// The cut is made at the first # wherever it stands, even inside a word, so "5 tap 10 20#left"
// reads as "5 tap 10 20" and no key or node path can contain one.
std::string WithoutComment(const std::string& line) {
    const auto hash = line.find('#');
    return hash == std::string::npos ? line : line.substr(0, hash);
}

// "<Key>/<name>[/<name>...]" with no empty name.
bool IsNodePath(const std::string& word) {
    // The search for a slash comes first because an empty word fails there, before front() and
    // back() would need a character. "Shop/Buy" passes; "Shop", "/Buy", "Shop/" and "Shop//Buy" do
    // not.
    if (word.find('/') == std::string::npos || word.front() == '/' || word.back() == '/') return false;
    return word.find("//") == std::string::npos;
}

// "grant <currency> <amount> <point>".
Engine::Outcome<ScriptAction> ParseGrant(const std::vector<std::string>& words, ScriptAction action) {
    using LineResult = Engine::Outcome<ScriptAction>;
    if (words.size() != 5) return LineResult::Fail("grant takes a currency, an amount and a point: <currency> <amount> <point>");
    const auto currency = ParseEnum<CurrencyType>(words[2]);
    if (!currency)
        return LineResult::Fail("grant currency " + Engine::Strings::Quote(words[2]) +
                                " is not a currency (Coin, Shuffle, Sort, VIP, VIPSlot, NoAds or Pumpkin)");
    if (const auto why = ReadCount(words[3], action.grant.number)) return LineResult::Fail("grant amount " + *why);
    const auto point = ParseEnum<CoinInPoint>(words[4]);
    if (!point)
        return LineResult::Fail("grant point " + Engine::Strings::Quote(words[4]) +
                                " is not a coin source (win, shop_coin, bus_pass, ...)");
    action.kind = ScriptAction::Kind::Grant;
    action.grant.rewardType = *currency;
    action.grantPoint = *point;
    return LineResult::Ok(action);
}

// "clock +<seconds>": the clock only moves ahead, within the offset a run may have in all.
Engine::Outcome<ScriptAction> ParseClock(const std::vector<std::string>& words, ScriptAction action) {
    using LineResult = Engine::Outcome<ScriptAction>;
    // A bare + is refused by the length test. The sign is stripped before the count is read, so
    // "+90" becomes 90 seconds.
    if (words.size() != 3 || words[2].size() < 2 || words[2].front() != '+')
        return LineResult::Fail("clock takes how far it moves ahead: +<seconds>");
    if (const auto why = ReadCount(words[2].substr(1), action.seconds)) return LineResult::Fail("clock seconds " + *why);
    if (action.seconds > PlayerDataOptions::MaxClockOffsetSeconds)
        return LineResult::Fail("clock seconds " + Engine::Strings::Quote(words[2]) + " are too many: at most +" +
                                std::to_string(PlayerDataOptions::MaxClockOffsetSeconds));
    action.kind = ScriptAction::Kind::Clock;
    return LineResult::Ok(action);
}

// "remote <ok|fail>".
Engine::Outcome<ScriptAction> ParseRemote(const std::vector<std::string>& words, ScriptAction action) {
    using LineResult = Engine::Outcome<ScriptAction>;
    if (words.size() != 3 || (words[2] != "ok" && words[2] != "fail"))
        return LineResult::Fail("remote takes how the fetch ends: ok or fail");
    action.kind = ScriptAction::Kind::Remote;
    action.succeeded = words[2] == "ok";
    return LineResult::Ok(action);
}

// "ad <fill|nofill|late N|never|fail|reward|close|skip>".
Engine::Outcome<ScriptAction> ParseAd(const std::vector<std::string>& words, ScriptAction action) {
    using LineResult = Engine::Outcome<ScriptAction>;
    using Steer = ScriptAction::AdSteer;
    // "late" is missing from the table because it alone takes a number and is handled before the
    // lookup; a "late" without its seconds finds no match and ends in the usage message.
    static constexpr std::pair<std::string_view, Steer> Steers[] = {
        {"fill", Steer::Fill},   {"nofill", Steer::NoFill}, {"never", Steer::Never}, {"fail", Steer::Fail},
        {"reward", Steer::Reward}, {"close", Steer::Close},  {"skip", Steer::Close}};
    action.kind = ScriptAction::Kind::Ad;
    if (words.size() == 4 && words[2] == "late") {
        if (const auto why = ReadCount(words[3], action.seconds)) return LineResult::Fail("ad late seconds " + *why);
        if (action.seconds > 86400) return LineResult::Fail("ad late seconds " + Engine::Strings::Quote(words[3]) + " are too many: at most 86400");
        action.ad = Steer::Late;
        return LineResult::Ok(action);
    }
    if (words.size() == 3)
        for (const auto& [name, steer] : Steers)
            if (words[2] == name) {
                action.ad = steer;
                return LineResult::Ok(action);
            }
    return LineResult::Fail("ad takes one of fill, nofill, late <seconds>, never, fail, reward, close or skip");
}

// The action of one line, or the reason it is not one.
Engine::Outcome<ScriptAction> ParseLine(const std::vector<std::string>& words) {
    using LineResult = Engine::Outcome<ScriptAction>;
    // One action is built up through the line: the helpers get a copy that already holds the
    // frame, and fields a verb does not set keep their defaults.
    ScriptAction action;
    // words[0] exists because ReadScript drops empty lines. The frame is read before the verb, so
    // "tap 3 4" is reported as a bad frame.
    if (const auto why = ReadCount(words[0], action.frame)) return LineResult::Fail("frame " + *why);
    if (words.size() < 2)
        return LineResult::Fail("an action (tap, tap-bus, tap-ui, wait-popup, wait-board, grant, clock, remote or ad) must follow the frame");
    const std::string& verb = words[1];
    if (verb == "tap") {
        if (words.size() != 4) return LineResult::Fail("tap takes two numbers: <x> <y>");
        if (!ParseNumber(words[2], action.point.x) || !ParseNumber(words[3], action.point.y) ||
            !std::isfinite(action.point.x) || !std::isfinite(action.point.y))
            return LineResult::Fail("tap point " + Engine::Strings::Quote(words[2] + " " + words[3]) + " is not two numbers");
        action.kind = ScriptAction::Kind::Tap;
        return LineResult::Ok(action);
    }
    if (verb == "tap-bus") {
        if (words.size() != 3) return LineResult::Fail("tap-bus takes one bus: <entry> or <entry>.<k>");
        // Without a dot, substr(0, npos) is the whole word and released keeps its -1. So "3" gives
        // entry 3 and its own bus, while "3.1" gives entry 3 and released 1, the second bus that
        // garage let out.
        const auto dot = words[2].find('.');
        if (const auto why = ReadCount(words[2].substr(0, dot), action.entry)) return LineResult::Fail("bus entry " + *why);
        if (dot != std::string::npos)
            if (const auto why = ReadCount(words[2].substr(dot + 1), action.released))
                return LineResult::Fail("garage bus " + *why);
        action.kind = ScriptAction::Kind::TapBus;
        return LineResult::Ok(action);
    }
    if (verb == "tap-ui") {
        if (words.size() != 3) return LineResult::Fail("tap-ui takes one node: <Key>/<node path>");
        if (!IsNodePath(words[2]))
            return LineResult::Fail("tap-ui node " + Engine::Strings::Quote(words[2]) + " is not <Key>/<node path>");
        action.kind = ScriptAction::Kind::TapUi;
        action.target = words[2];
        return LineResult::Ok(action);
    }
    if (verb == "wait-popup") {
        if (words.size() != 3) return LineResult::Fail("wait-popup takes one popup key");
        if (words[2].find('/') != std::string::npos)
            return LineResult::Fail("wait-popup key " + Engine::Strings::Quote(words[2]) + " is a key, not a node path");
        action.kind = ScriptAction::Kind::WaitPopup;
        action.target = words[2];
        return LineResult::Ok(action);
    }
    if (verb == "wait-board") {
        if (words.size() != 2) return LineResult::Fail("wait-board takes nothing");
        action.kind = ScriptAction::Kind::WaitBoard;
        return LineResult::Ok(action);
    }
    if (verb == "grant") return ParseGrant(words, action);
    if (verb == "clock") return ParseClock(words, action);
    if (verb == "remote") return ParseRemote(words, action);
    if (verb == "ad") return ParseAd(words, action);
    return LineResult::Fail("unknown action " + Engine::Strings::Quote(verb) +
                            " (expected tap, tap-bus, tap-ui, wait-popup, wait-board, grant, clock, remote or ad)");
}

// Compares frames and nothing else, so a stable sort leaves lines of one frame in script order.
bool ByFrame(const ScriptAction& a, const ScriptAction& b) { return a.frame < b.frame; }

bool IsWait(const ScriptAction& action) {
    return action.kind == ScriptAction::Kind::WaitPopup || action.kind == ScriptAction::Kind::WaitBoard;
}

}  // namespace

// A script without actions gives an empty list, not a failure. Lines at frames 10 and 5, a wait at
// 20, then a line at 3 come out as 5, 10, the wait, 3.
Result ReadScript(std::istream& in, const std::string& name) {
    std::vector<ScriptAction> actions;
    size_t segment = 0;  // the first action after the last wait-popup
    std::string line;
    // Blank and comment lines are counted too, so the number in a message matches the line in the
    // file.
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(WithoutComment(line));
        std::vector<std::string> parts;
        for (std::string word; words >> word;) parts.push_back(word);
        if (parts.empty()) continue;
        auto action = ParseLine(parts);
        const std::string where = name + ":" + std::to_string(number) + ": ";
        if (!action) return Result::Fail(where + action.error);
        action->line = number;
        if (IsWait(*action)) {
            // max_element gives the end iterator when no action has been read since the last wait,
            // hence the test before it is dereferenced. Actions at 10 and 30 followed by a wait at
            // 20 are refused, naming the line at 30; a wait at 30 is accepted, since equal frames
            // are allowed.
            const auto later = std::max_element(actions.begin() + static_cast<std::ptrdiff_t>(segment), actions.end(), ByFrame);
            if (later != actions.end() && later->frame > action->frame)
                return Result::Fail(where + parts[1] + " at frame " + std::to_string(action->frame) + " comes before line " +
                                    std::to_string(later->line) + " at frame " + std::to_string(later->frame));
            // Sorted before the wait is appended, so the wait stays behind the actions it follows.
            std::stable_sort(actions.begin() + static_cast<std::ptrdiff_t>(segment), actions.end(), ByFrame);
            actions.push_back(*action);
            segment = actions.size();
            continue;
        }
        actions.push_back(*action);
    }
    // The actions after the last wait, or the whole script when it has none, have not been sorted
    // by the loop.
    std::stable_sort(actions.begin() + static_cast<std::ptrdiff_t>(segment), actions.end(), ByFrame);
    return Result::Ok(std::move(actions));
}

// The text is read whole before any parsing, so a file that cannot be read gives a message with
// the path and no line number.
Result ReadScriptFile(const std::filesystem::path& file) {
    Engine::Outcome<std::string> text = Engine::ReadTextFile(file);
    if (!text) return Result::Fail(file.string() + ": " + text.error);
    std::istringstream in(std::move(*text));
    return ReadScript(in, file.string());
}
