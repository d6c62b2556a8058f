// The record reader and writer: one field list read and written, a strict and a salvage policy.
#include <gtest/gtest.h>

#include "platform/text/JsonRecord.h"

namespace {

// Tests reading and writing of JSON records through small record types whose Fields lists serve
// both directions. Sample holds the field kinds under test, with Line nested in it directly, in a
// list and as an optional. The tests write a record, change or damage the JSON, and read it with
// ReadStrict, which gives a record or an error, or with ReadSalvage, which fills the caller's
// record and returns the problems it met. Node holds itself and serves the depth limit.
enum class Shade { Red = 0, Blue = 2 };
// The value 1 lies between the two enumerators; the cases below use it as a number that fits the
// enum but is not defined.
bool IsDefined(Shade shade) { return shade == Shade::Red || shade == Shade::Blue; }

// Goes into the rule of `stamp` as a function pointer. When it returns false, the rule's `wanted`
// text ends up in the error message.
bool IsEven(std::int64_t value) { return value % 2 == 0; }

struct Line {
    int id = 0;
    Shade shade = Shade::Red;
    // Supplies the defaults of a list element from its position. In `[{}, 7]` both elements end
    // with ids 0 and 1, although neither gives one; a Line outside a list starts with id 0.
    static Line ListElement(std::size_t index) { return Line{static_cast<int>(index)}; }

    // Self is deduced as const or not, so the same list can write from a const record and read
    // into a changeable one. Its order is the order of the keys in the output.
    template <class Self, class V>
    static void Fields(Self& self, V&& v) {
        v("id", self.id, Engine::Json::FieldRule::AtLeast(0));
        v("shade", self.shade);
    }
    bool operator==(const Line&) const = default;
};

// Several defaults are deliberately not zero (true, 3, 1.5, "x", Blue), so a field that kept its
// default can be told from one that was cleared.
struct Sample {
    bool on = true;
    int count = 3;
    std::int64_t stamp = 0;
    float speed = 1.5f;
    std::string name = "x";
    Shade shade = Shade::Blue;
    std::vector<int> numbers;
    std::vector<float> weights;
    std::vector<std::string> tags;
    Line head;
    std::vector<Line> lines;
    // An empty optional is left out of the written text, as the first expected string below shows,
    // while an empty list is still written.
    std::optional<Line> spare;

    template <class Self, class V>
    static void Fields(Self& self, V&& v) {
        v("on", self.on);
        v("count", self.count, Engine::Json::FieldRule::Between(0, 10));
        v("stamp", self.stamp, Engine::Json::FieldRule{.accepts = &IsEven, .wanted = "an even number"});
        v("speed", self.speed, Engine::Json::FieldRule::AtLeast(0));
        v("name", self.name);
        v("shade", self.shade);
        v("numbers", self.numbers);
        v("weights", self.weights);
        v("tags", self.tags);
        v("head", self.head);
        v("lines", self.lines);
        v("spare", self.spare);
    }
    // Floats are compared exactly. That holds here because 1.5, 0.25, 0.5 and 2.0 have exact
    // binary forms.
    bool operator==(const Sample&) const = default;
};

// Each field except `spare` differs from its default, so a field lost on the way out or back shows
// up in a comparison.
Sample Populated() {
    Sample s;
    s.on = false;
    s.count = 7;
    // This is 2^53 + 2: far too big for 32 bits, and even, as the field's rule demands.
    s.stamp = 9'007'199'254'740'994;
    s.speed = 0.25f;
    s.name = "caf\u00e9";
    s.shade = Shade::Red;
    s.numbers = {-1, 2147483647};
    s.weights = {0.5f, 2.0f};
    s.tags = {"a", "b"};
    s.head = {4, Shade::Blue};
    s.lines = {{0, Shade::Blue}, {1, Shade::Red}};
    return s;
}

// Takes the value without checking the result, so the text passed in must be valid JSON.
Engine::Json::Value Parsed(const char* text) { return *Engine::Json::Parse(text); }

TEST(JsonRecord, WritesFieldsInListOrderAndReadsThemBack) {
    EXPECT_EQ(Engine::Json::WriteText(Populated()),
              R"({"on":false,"count":7,"stamp":9007199254740994,"speed":0.25,"name":"café","shade":0,)"
              R"("numbers":[-1,2147483647],"weights":[0.5,2.0],"tags":["a","b"],"head":{"id":4,"shade":2},)"
              R"("lines":[{"id":0,"shade":2},{"id":1,"shade":0}]})");
    Sample withSpare = Populated();
    withSpare.spare = Line{9, Shade::Blue};
    for (const Sample& sample : {Populated(), withSpare}) {
        auto read = Engine::Json::ReadStrict<Sample>(Engine::Json::Write(sample));
        ASSERT_TRUE(read) << read.error;
        EXPECT_EQ(*read, sample);
    }
}

TEST(JsonRecord, MissingOrNullKeysKeepTheirDefaultsAndUnknownKeysAreIgnored) {
    // `count` is null and stays 3, `extra` has no field and is skipped, and `name` alone changes.
    auto read = Engine::Json::ReadStrict<Sample>(Parsed(R"({"count": null, "extra": [1], "name": "y"})"));
    ASSERT_TRUE(read) << read.error;
    Sample expected;
    expected.name = "y";
    EXPECT_EQ(*read, expected);
}

// One bad field per case: strict refuses with the field's key path; salvage reports it, gives it the
// value in `kept` (its default), and keeps every other field it read.
TEST(JsonRecord, EachBadFieldRefusedStrictlyAndSalvagedOtherwise) {
    struct Case { const char* text; const char* problem; const char* kept; };
    const Case cases[] = {
        {R"({"on": 1})", "on: expected true or false", R"({"on": true})"},
        {R"({"count": 2.5})", "count: expected an integer", R"({"count": 3})"},
        {R"({"count": 3000000000})", "count: expected a 32-bit integer", R"({"count": 3})"},
        {R"({"count": 11})", "count: expected a number from 0 to 10", R"({"count": 3})"},
        {R"({"stamp": 18446744073709551615})", "stamp: expected a 64-bit integer", R"({"stamp": 0})"},
        {R"({"stamp": 3})", "stamp: expected an even number", R"({"stamp": 0})"},
        {R"({"speed": -1})", "speed: expected a number of at least 0", R"({"speed": 1.5})"},
        {R"({"speed": 1e300})", "speed: expected a number in the float range", R"({"speed": 1.5})"},
        {R"({"name": 5})", "name: expected a text", R"({"name": "x"})"},
        {R"({"shade": 1})", "shade: not a defined value", R"({"shade": 2})"},
        {R"({"shade": 99999999999})", "shade: not a defined value", R"({"shade": 2})"},
        {R"({"numbers": [1, "2"]})", "numbers: expected an array of whole numbers", R"({"numbers": []})"},
        {R"({"weights": 1})", "weights: expected an array of numbers", R"({"weights": []})"},
        {R"({"tags": [1]})", "tags: expected an array of texts", R"({"tags": []})"},
        {R"({"head": []})", "head: expected an object", R"({"head": {"id": 0, "shade": 0}})"},
        {R"({"head": {"id": -1, "shade": 2}})", "head.id: expected a number of at least 0", R"({"head": {"id": 0, "shade": 2}})"},
        {R"({"lines": {}})", "lines: expected an array", R"({"lines": []})"},
        {R"({"lines": [{}, 7]})", "lines[1]: expected an object",
         R"({"lines": [{"id": 0, "shade": 0}, {"id": 1, "shade": 0}]})"},
        {R"({"lines": [{"shade": 5}]})", "lines[0].shade: not a defined value", R"({"lines": [{"id": 0, "shade": 0}]})"},
        {R"({"spare": {"id": "one"}})", "spare.id: expected an integer", R"({"spare": {"id": 0, "shade": 0}})"},
    };
    for (const Case& c : cases) {
        // Starts from a full, valid record and replaces the case's keys. The update is shallow: a
        // case for `head` swaps the whole object, which is why its texts in both columns spell out
        // the inner fields.
        Engine::Json::Value text = Engine::Json::Write(Populated());
        text.update(Parsed(c.text));

        auto strict = Engine::Json::ReadStrict<Sample>(text, "sample");
        EXPECT_FALSE(strict) << c.text;
        EXPECT_EQ(strict.error, std::string("sample.") + c.problem) << c.text;

        Sample salvaged;
        const std::vector<std::string> problems = Engine::Json::ReadSalvage(text, "sample", salvaged);
        ASSERT_EQ(problems.size(), 1u) << c.text;
        // Salvage goes on after the shared wording with the value it found, so the start of the
        // message is compared and not the whole.
        EXPECT_EQ(problems[0].rfind(std::string("sample.") + c.problem + ", found ", 0), 0u) << problems[0];
        Engine::Json::Value expected = Engine::Json::Write(Populated());
        expected.update(Parsed(c.kept));
        // The expected value begins as Populated, not as a default Sample, so this also shows that
        // the good fields around the bad one were read.
        EXPECT_EQ(Engine::Json::Write(salvaged), expected) << c.text;
    }
}

TEST(JsonRecord, SalvageReportsEveryProblemAndQuotesAShortPrefix) {
    const std::string big(1 << 20, 'q');
    // Three bad fields in one text: salvage has to go on past the first. The 1 MiB string shows
    // that a message quotes 60 characters of a value and not all of it.
    Engine::Json::Value text = {{"on", 0}, {"count", big}, {"name", 5}};
    Sample sample;
    const std::vector<std::string> problems = Engine::Json::ReadSalvage(text, "", sample);
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0], "on: expected true or false, found 0; kept the default");
    EXPECT_EQ(problems[1], "count: expected an integer, found \"" + std::string(60, 'q') + "...\"; kept the default");
    EXPECT_EQ(sample, Sample{});
    // With no name given for the record, an error at the top level calls it "the text"; the
    // problems above have no prefix at all.
    EXPECT_EQ(Engine::Json::ReadStrict<Sample>(Engine::Json::Value::array()).error, "the text: expected an object");
}

// A record type that holds itself, read from a value made in code (no parser to stop the depth).
struct Node {
    std::vector<Node> children;
    template <class Self, class V>
    static void Fields(Self& self, V&& v) {
        v("children", self.children);
    }
};

TEST(JsonRecord, RecordsNestedPastTheLimitAreRefused) {
    // Depth 1 is a bare object and each turn wraps it once more: nested(2) is {"children":[{}]}.
    // Moving the value avoids copying the whole tree at each level.
    const auto nested = [](int depth) {
        Engine::Json::Value value = Engine::Json::Value::object();
        for (int i = 1; i < depth; ++i) value = {{"children", Engine::Json::Value::array({std::move(value)})}};
        return value;
    };
    // The limit itself is still accepted; one level more is refused.
    EXPECT_TRUE(Engine::Json::ReadStrict<Node>(nested(Engine::Json::MaxDepth)));
    auto deep = Engine::Json::ReadStrict<Node>(nested(Engine::Json::MaxDepth + 1));
    ASSERT_FALSE(deep);
    EXPECT_NE(deep.error.find("records nested deeper than 128 levels"), std::string::npos) << deep.error;

    Node salvaged;
    // Far past the limit, salvage reports the cut once, not once per level below it.
    EXPECT_EQ(Engine::Json::ReadSalvage(nested(5000), "", salvaged).size(), 1u);
}

}  // namespace
