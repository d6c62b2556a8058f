// Reading and writing the aggregate through each record's field list.
#include "playerdata/data/GameDataJson.h"

#include <cstdint>
#include <limits>
#include <type_traits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/clock/DateTime.h"

namespace {

using OrderedJson = nlohmann::ordered_json;
using Json = nlohmann::json;

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};

class FieldWriter {
public:
    explicit FieldWriter(OrderedJson& out) : out(out) {}

    template <class T>
    void operator()(const char* key, const T& field, FieldRule = FieldRule::Any) {
        out[key] = Value(field);
    }

    template <class Record>
    static OrderedJson Object(const Record& record) {
        OrderedJson object = OrderedJson::object();
        Record::Fields(record, FieldWriter(object));
        return object;
    }

private:
    template <class T>
    static OrderedJson Value(const T& field) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<std::underlying_type_t<T>>(field);
        } else if constexpr (IsList<T>::value) {
            OrderedJson list = OrderedJson::array();
            for (const auto& item : field) list.push_back(Object(item));
            return list;
        } else {
            return field;
        }
    }

    OrderedJson& out;
};

class FieldReader {
public:
    FieldReader(const Json& object, std::string where, std::vector<std::string>& problems)
        : object(object), where(std::move(where)), problems(problems) {}

    template <class T>
    void operator()(const char* key, T& field, FieldRule rule = FieldRule::Any) {
        const auto it = object.find(key);
        if (it == object.end()) return;
        const std::string name = where + "." + key;
        if (auto problem = Read(*it, field, rule, name); !problem.empty()) {
            problems.push_back(fmt::format("{}: {}, found {}; kept the default", name, problem, Shorten(it->dump())));
        }
    }

    // Reads a whole record; a value that is not an object is one problem and the record keeps its defaults.
    template <class Record>
    static void Object(const Json& value, Record& record, const std::string& where, std::vector<std::string>& problems) {
        if (!value.is_object()) {
            problems.push_back(fmt::format("{}: expected an object, found {}; kept the defaults", where, Shorten(value.dump())));
            return;
        }
        Record::Fields(record, FieldReader(value, where, problems));
    }

private:
    static std::string Shorten(std::string text) {
        constexpr std::size_t limit = 60;
        if (text.size() > limit) text = text.substr(0, limit) + "...";
        return text;
    }

    // An empty text when `field` took the value, else what was wrong with it.
    template <class T>
    std::string Read(const Json& value, T& field, FieldRule rule, const std::string& name) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!value.is_boolean()) return "expected true or false";
            field = value.get<bool>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!value.is_string()) return "expected a string";
            field = value.get<std::string>();
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            if (!value.is_number_integer() || (value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX)) {
                return "expected a 64-bit integer";
            }
            const std::int64_t number = value.get<std::int64_t>();
            if (rule == FieldRule::Timestamp && number != 0 && !Engine::DateTime::IsValidBinary(number)) {
                return "expected a date value";
            }
            field = number;
        } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
            if (!value.is_number_integer()) return "expected an integer";
            const bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <= INT32_MAX
                                                         : value.get<std::int64_t>() >= INT32_MIN &&
                                                               value.get<std::int64_t>() <= INT32_MAX;
            if (!fits) return "expected a 32-bit integer";
            const int number = static_cast<int>(value.get<std::int64_t>());
            if constexpr (std::is_enum_v<T>) {
                if (!IsDefined(static_cast<T>(number))) return "not a defined value";
                field = static_cast<T>(number);
            } else {
                if (rule == FieldRule::NonNegative && number < 0) return "expected a number of at least 0";
                field = number;
            }
        } else {
            static_assert(IsList<T>::value);
            if (!value.is_array()) return "expected a list";
            field.clear();
            for (const Json& item : value) {
                typename T::value_type line{};
                line.id = static_cast<int>(field.size());
                Object(item, line, fmt::format("{}[{}]", name, field.size()), problems);
                field.push_back(line);
            }
        }
        return {};
    }

    const Json& object;
    std::string where;
    std::vector<std::string>& problems;
};

}  // namespace

std::string WriteGameDataJson(const GameData& data) {
    OrderedJson out = OrderedJson::object();
    GameData::Records(data, [&](const char* key, const auto& record) { out[key] = FieldWriter::Object(record); });
    return out.dump();
}

GameDataReadResult ReadGameDataJson(std::string_view text) {
    GameDataReadResult result;
    const Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        result.problems.push_back("the text is not valid JSON; every record kept its defaults");
        return result;
    }
    if (!parsed.is_object()) {
        result.problems.push_back("the text is not a JSON object; every record kept its defaults");
        return result;
    }
    GameData::Records(result.data, [&](const char* key, auto& record) {
        const auto it = parsed.find(key);
        if (it != parsed.end()) FieldReader::Object(*it, record, key, result.problems);
    });
    return result;
}
