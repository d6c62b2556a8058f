// Typed field reads of JSON records.
#include "platform/text/JsonFields.h"

#include <cmath>
#include <limits>

namespace Engine::Json {
namespace {

// Copies named values of one JSON object into plain fields. Each Read fetches its value through
// Field, which answers null after an earlier error, for an absent or null key, or for a wrong
// type; a null answer leaves the target as it was. The record and the error string are held by
// reference, so both must outlive the reader, and readers given the same string stop together.
std::optional<float> AsFloat(const Value& value) {
    if (!value.is_number()) return std::nullopt;
    const double d = value.get<double>();
    // A value such as 1e39 is finite as a double but too large for a float, and casting it would
    // be undefined, so the range is tested before narrowing.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
}

std::optional<std::string> AsString(const Value& value) {
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

}  // namespace

FieldReader::FieldReader(const Value& record, std::string path, std::string& error)
    : record(record), path(std::move(path)), error(error) {
    // The parameter `path` has been moved from by now, hence this->path. The failure also makes
    // Field return early, so no key is looked up in a value that is not an object.
    if (!record.is_object()) Fail((this->path.empty() ? std::string("the text") : this->path) + ": expected an object");
}

std::string FieldReader::PathOf(const char* key) const { return path.empty() ? key : path + "." + key; }

const Value* FieldReader::Field(const char* key, const char* kind, bool (Value::*is)() const noexcept) {
    if (!Ok()) return nullptr;
    auto it = record.find(key);
    if (it == record.end() || it->is_null()) return nullptr;
    if (!((*it).*is)()) {
        Fail(PathOf(key) + ": expected " + kind);
        return nullptr;
    }
    // Points into the record itself, so it holds only while the record is left unchanged.
    return &*it;
}

void FieldReader::Read(const char* key, bool& field) {
    if (const Value* v = Field(key, "true or false", &Value::is_boolean)) field = v->get<bool>();
}

void FieldReader::Read(const char* key, int& field) {
    const Value* v = Field(key, "a whole number", &Value::is_number);
    if (!v) return;
    // Field accepted every kind of number; 2.5 and 3000000000 get this far and are refused by
    // AsInt.
    if (std::optional<int> i = AsInt(*v)) field = *i;
    else Fail(PathOf(key) + ": expected a whole number");
}

void FieldReader::Read(const char* key, float& field) {
    const Value* v = Field(key, "a number", &Value::is_number);
    if (!v) return;
    if (std::optional<float> f = AsFloat(*v)) field = *f;
    else Fail(PathOf(key) + ": number out of range");
}

void FieldReader::Read(const char* key, std::string& field) {
    if (const Value* v = Field(key, "a text", &Value::is_string)) field = v->get<std::string>();
}

// All or nothing: elements gather in a local vector that replaces the field only after the last
// one converts. An array holding 1 and then "x" therefore fails and leaves the field untouched.
template <class T, class Convert>
void FieldReader::ReadList(const char* key, std::vector<T>& field, const char* kind, Convert convert) {
    const Value* array = Field(key, kind, &Value::is_array);
    if (!array) return;
    std::vector<T> values;
    values.reserve(array->size());
    for (const Value& element : *array) {
        std::optional<T> value = convert(element);
        if (!value) return Fail(PathOf(key) + ": expected " + kind);
        values.push_back(std::move(*value));
    }
    field = std::move(values);
}

void FieldReader::Read(const char* key, std::vector<int>& field) {
    ReadList(key, field, "an array of whole numbers", AsInt);
}

// An element out of float range fails with the same message as one of the wrong type, unlike the
// single float read.
void FieldReader::Read(const char* key, std::vector<float>& field) {
    ReadList(key, field, "an array of numbers", AsFloat);
}

void FieldReader::Read(const char* key, std::vector<std::string>& field) {
    ReadList(key, field, "an array of texts", AsString);
}

}  // namespace Engine::Json
