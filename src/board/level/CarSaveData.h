// One entry of a level: a single bus, or a garage with the buses queued inside it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Fields in the order they are written to text.
struct CarSaveData {
    std::vector<int> t;   // BusType values: one for a bus; one per queued bus of a garage, release order
    std::string p;        // local position "x,y,z" (two decimals each)
    std::string r;        // local rotation quaternion "x,y,z,w"
    std::vector<int> c;   // colour index of each bus, parallel to t
    bool g = false;       // true: a garage
    int group_index = 0;  // index into Level::groups of the authoring group; not read by the board

    // Parse p and r; nothing when the text is not a position (rotation). A rotation within
    // LotGeometry::Tolerance of unit length comes back normalised, any other as written.
    std::optional<glm::vec3> GetPosition() const;
    std::optional<glm::quat> GetQuaternion() const;

    template <class Self, class V>
    static void Fields(Self& self, V&& v) {
        v("t", self.t);
        v("p", self.p);
        v("r", self.r);
        v("c", self.c);
        v("g", self.g);
        v("group_index", self.group_index);
    }
};
