// What every table has: its rows by key, the key of the row a missed lookup falls back to, and the
// worksheet it is authored on. Rows live in the map, so a pointer to one stays valid for the table's life
// (the price refresh and the remote popup costs change rows in place).
#pragma once

#include <map>
#include <string>
#include <type_traits>
#include <utility>

template <class Model, auto KeyMember>
class DB_Base {
public:
    using Row = Model;
    static constexpr auto KeyField = KeyMember;
    using Key = std::remove_cvref_t<decltype(std::declval<Model&>().*KeyMember)>;

    std::string sheetName;
    Key keyDefault{};
    std::map<Key, Model> dbs;

    // The asset's settings beside its rows; a table with more settings adds its own after these.
    template <class Self, class V>
    static void Settings(Self& self, V&& v) {
        v("sheetName", self.sheetName);
        v("keyDefault", self.keyDefault);
    }

    static Key KeyOf(const Model& row) { return row.*KeyMember; }

    int Count() const { return static_cast<int>(dbs.size()); }
    bool CheckDatabase() const { return !dbs.empty(); }
    const std::map<Key, Model>& GetDB() const { return dbs; }

    // The row of `key`, or nullptr; silent (the lookups say what a miss means).
    const Model* Find(Key key) const {
        const auto found = dbs.find(key);
        return found == dbs.end() ? nullptr : &found->second;
    }
    Model* Find(Key key) {
        const auto found = dbs.find(key);
        return found == dbs.end() ? nullptr : &found->second;
    }

protected:
    // The row of `key`, else the keyDefault row, else nullptr; `onMiss` logs the table's message.
    template <class Miss>
    const Model* FindOrDefault(Key key, Miss&& onMiss) const {
        if (const Model* row = Find(key)) return row;
        onMiss();
        return Find(keyDefault);
    }
    template <class Miss>
    const Model* FindOrNull(Key key, Miss&& onMiss) const {
        if (const Model* row = Find(key)) return row;
        onMiss();
        return nullptr;
    }
};
