// One reader and writer of JSON records. A record lists its fields once, for reading and writing alike:
//
//     template <class Self, class V>
//     static void Fields(Self& self, V&& v) {
//         v("level", self.level, FieldRule::AtLeast(0));
//         v("lines", self.lines);
//     }
//
// A field is a bool, an int, a std::int64_t, a float, a std::string, an enumeration (with an
// `IsDefined(E)` found beside it), a std::vector of whole numbers, floats or texts, a nested record, a
// std::vector of records or a std::optional record. Writing gives an object with the keys in list
// order; reading takes keys in any order, ignores unknown ones, and leaves a field whose key is missing
// or null at its default. What a bad field does is the reader's policy.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/text/Json.h"
#include "platform/text/Outcome.h"

namespace Engine::Json {

// A check of a number field beyond its type: a range, and for whole numbers maybe a further test.
struct FieldRule {
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    bool (*accepts)(std::int64_t) = nullptr;  // the further test
    const char* wanted = nullptr;             // what the further test wants, for messages ("a date value")

    static constexpr FieldRule AtLeast(double min) { return {min}; }
    static constexpr FieldRule Between(double min, double max) { return {min, max}; }
};

enum class Policy {
    Strict,   // the first bad field refuses the whole record; the error names the field's key path
    Salvage,  // a bad field keeps its default and is reported; the reading goes on
};

// The problems of one read, and how deep it is inside nested records.
class ReadLog {
public:
    explicit ReadLog(Policy policy) : policy(policy) {}

    // Strict stops at the first problem; Salvage never does.
    bool Stopped() const { return policy == Policy::Strict && !problems.empty(); }
    // Notes that the field at `path` holding `found` is not `expected` ("expected an integer").
    void Problem(const std::string& path, const std::string& expected, const Value& found, bool isRecord = false);
    // A problem stated whole, such as records nested too deep.
    void Problem(const std::string& path, const std::string& what);

    const std::vector<std::string>& Problems() const { return problems; }
    std::vector<std::string> TakeProblems() { return std::move(problems); }

    // Counts a record being entered; false, with a problem, past MaxDepth.
    bool Enter(const std::string& path);
    void Leave() { --depth; }

private:
    Policy policy;
    std::vector<std::string> problems;
    int depth = 0;
};

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

struct ProbeVisitor {
    template <class... A>
    void operator()(A&&...) const {}
};
template <class T>
concept Record = requires(T& record) { T::Fields(record, ProbeVisitor{}); };
template <class T>
struct IsRecordList : std::false_type {};
template <Record R>
struct IsRecordList<std::vector<R>> : std::true_type {};

// The single-value reads; each answers nothing and sets `expected` when `value` does not fit.
struct Scalar {
    static std::optional<std::int64_t> Whole(const Value& value, std::string& expected);
    static std::optional<float> Float(const Value& value, std::string& expected);
    static std::optional<std::string> Text(const Value& value, std::string& expected);
    // False, setting `expected`, when `number` breaks `rule`.
    static bool Obeys(double number, std::optional<std::int64_t> whole, const FieldRule& rule, std::string& expected);
};

std::string KeyPath(const std::string& path, const char* key);
std::string IndexPath(const std::string& path, std::size_t index);

// An element type may say what the element at an index starts as (a line whose id is its index).
template <class T>
T ListElement(std::size_t index) {
    if constexpr (requires { T::ListElement(index); }) return T::ListElement(index);
    else return T{};
}

template <class T>
std::optional<T> Refused(std::string& expected, const char* why) {
    expected = why;
    return std::nullopt;
}

template <class T>
std::optional<T> ReadScalar(const Value& value, const FieldRule& rule, std::string& expected) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) return Refused<T>(expected, "expected true or false");
        return value.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Scalar::Text(value, expected);
    } else if constexpr (std::is_same_v<T, float>) {
        std::optional<float> number = Scalar::Float(value, expected);
        if (number && !Scalar::Obeys(*number, std::nullopt, rule, expected)) return std::nullopt;
        return number;
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        const std::optional<std::int64_t> number = Scalar::Whole(value, expected);
        if (!number) return std::nullopt;
        if (*number < std::numeric_limits<U>::min() || *number > std::numeric_limits<U>::max() ||
            !IsDefined(static_cast<T>(*number)))
            return Refused<T>(expected, "not a defined value");
        return static_cast<T>(*number);
    } else {
        static_assert(std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>, "no JSON form for this field type");
        const std::optional<std::int64_t> number = Scalar::Whole(value, expected);
        if (!number) return std::nullopt;
        if (*number < std::numeric_limits<T>::min() || *number > std::numeric_limits<T>::max())
            return Refused<T>(expected, "expected a 32-bit integer");
        if (!Scalar::Obeys(static_cast<double>(*number), number, rule, expected)) return std::nullopt;
        return static_cast<T>(*number);
    }
}

template <class T>
const char* ListKind() {
    if constexpr (std::is_same_v<T, std::string>) return "expected an array of texts";
    else if constexpr (std::is_same_v<T, float>) return "expected an array of numbers";
    else return "expected an array of whole numbers";
}

// Visits a record's fields, reading each from `object`.
class FieldReader {
public:
    FieldReader(const Value& object, const std::string& path, ReadLog& log) : object(object), path(path), log(log) {}

    template <class T>
    void operator()(const char* key, T& field, const FieldRule& rule = {}) const {
        if (log.Stopped()) return;
        const auto it = object.find(key);
        if (it == object.end() || it->is_null()) return;
        Read(*it, KeyPath(path, key), field, rule);
    }

    // Reads `record` from `value`: a value that is not an object is one problem and keeps every default.
    template <Record R>
    static void Object(const Value& value, const std::string& path, R& record, ReadLog& log) {
        if (!value.is_object()) return log.Problem(path, "expected an object", value, true);
        if (!log.Enter(path)) return;
        R::Fields(record, FieldReader(value, path, log));
        log.Leave();
    }

private:
    template <class T>
    void Read(const Value& value, const std::string& fieldPath, T& field, const FieldRule& rule) const {
        if constexpr (Record<T>) {
            Object(value, fieldPath, field, log);
        } else if constexpr (IsOptional<T>::value) {
            typename T::value_type inner{};
            Object(value, fieldPath, inner, log);
            if (!log.Stopped()) field = std::move(inner);
        } else if constexpr (IsRecordList<T>::value) {
            if (!value.is_array()) return log.Problem(fieldPath, "expected an array", value);
            T list;
            list.reserve(value.size());
            for (std::size_t i = 0; i < value.size() && !log.Stopped(); ++i) {
                list.push_back(ListElement<typename T::value_type>(i));
                Object(value[i], IndexPath(fieldPath, i), list.back(), log);
            }
            if (!log.Stopped()) field = std::move(list);
        } else if constexpr (IsVector<T>::value) {
            const char* kind = ListKind<typename T::value_type>();
            if (!value.is_array()) return log.Problem(fieldPath, kind, value);
            T list;
            list.reserve(value.size());
            for (const Value& element : value) {
                std::string expected;
                std::optional<typename T::value_type> item = ReadScalar<typename T::value_type>(element, rule, expected);
                if (!item) return log.Problem(fieldPath, kind, value);
                list.push_back(std::move(*item));
            }
            field = std::move(list);
        } else {
            std::string expected;
            if (std::optional<T> read = ReadScalar<T>(value, rule, expected)) field = std::move(*read);
            else log.Problem(fieldPath, expected, value);
        }
    }

    const Value& object;
    const std::string& path;
    ReadLog& log;
};

// Visits a record's fields, writing each into `object`.
class FieldWriter {
public:
    explicit FieldWriter(Value& object) : object(object) {}

    template <class T>
    void operator()(const char* key, const T& field, const FieldRule& = {}) const {
        if constexpr (IsOptional<T>::value) {
            if (field) object[key] = Write(*field);
        } else {
            object[key] = Write(field);
        }
    }

    template <class T>
    static Value Write(const T& field) {
        if constexpr (Record<T>) {
            Value out = Value::object();
            T::Fields(field, FieldWriter(out));
            return out;
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<std::underlying_type_t<T>>(field);
        } else if constexpr (IsVector<T>::value) {
            Value list = Value::array();
            for (const auto& item : field) list.push_back(Write(item));
            return list;
        } else {
            return field;
        }
    }

private:
    Value& object;
};

}  // namespace detail

// The record as a JSON object, keys in the order of its field list.
template <detail::Record R>
Value Write(const R& record) {
    return detail::FieldWriter::Write(record);
}

// The JSON text of `record`: compact, or indented by `indent` spaces. Broken UTF-8 in its texts is
// written replaced.
template <detail::Record R>
std::string WriteText(const R& record, int indent = -1) {
    return Write(record).dump(indent, ' ', false, Value::error_handler_t::replace);
}

// Strict: the record, or the first problem, prefixed by the field's key path below `path` ("" names
// the text itself).
template <detail::Record R>
Outcome<R> ReadStrict(const Value& json, const std::string& path = {}) {
    ReadLog log(Policy::Strict);
    R record;
    detail::FieldReader::Object(json, path, record, log);
    if (!log.Problems().empty()) return Outcome<R>::Fail(log.TakeProblems().front());
    return Outcome<R>::Ok(std::move(record));
}

// Salvage: reads what fits into `record`; each bad field keeps the value `record` had. The answer lists
// every problem ("GameCurrencyPrefs.coin: expected an integer, found "many"; kept the default").
template <detail::Record R>
std::vector<std::string> ReadSalvage(const Value& json, const std::string& path, R& record) {
    ReadLog log(Policy::Salvage);
    detail::FieldReader::Object(json, path, record, log);
    return log.TakeProblems();
}

}  // namespace Engine::Json
