// Reads the fields of one JSON record by name into plain fields, keeping the first problem with its key path.
#pragma once

#include <string>
#include <vector>

#include "platform/text/Json.h"

namespace Engine::Json {

// A missing key or a null leaves the field at its default, as readers of plain records do; a value of the
// wrong type sets `error` ("VD[2].t: expected an array of whole numbers") and leaves the field alone.
// After the first problem further reads do nothing, so callers read every field and check once.
class FieldReader {
public:
    // `path` names the record in messages ("" for the top level); `error` collects the first problem.
    FieldReader(const Value& record, std::string path, std::string& error);

    void Read(const char* key, bool& field);
    void Read(const char* key, int& field);
    void Read(const char* key, float& field);
    void Read(const char* key, std::string& field);
    void Read(const char* key, std::vector<int>& field);
    void Read(const char* key, std::vector<float>& field);
    void Read(const char* key, std::vector<std::string>& field);

    // Calls each(element, elementPath) for every element of the array at `key`.
    template <class Each>
    void ReadArray(const char* key, Each each) {
        const Value* array = Field(key, "an array", &Value::is_array);
        if (!array) return;
        for (size_t i = 0; i < array->size() && error.empty(); ++i)
            each((*array)[i], PathOf(key) + "[" + std::to_string(i) + "]");
    }

    bool Ok() const { return error.empty(); }
    void Fail(const std::string& what) {
        if (error.empty()) error = what;
    }

private:
    // The value at `key` when present and of the kind `is` accepts; nothing (and maybe an error) else.
    const Value* Field(const char* key, const char* kind, bool (Value::*is)() const noexcept);
    template <class T, class Convert>
    void ReadList(const char* key, std::vector<T>& field, const char* kind, Convert convert);
    std::string PathOf(const char* key) const;

    const Value& record;
    std::string path;
    std::string& error;
};

}  // namespace Engine::Json
