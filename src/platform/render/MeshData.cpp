/*
 * Merges equal vertices by rounding the ten floats of each to integers and looking that key up in
 * a hash map, then rewrites the indices through a table from old positions to new.
 */
#include "platform/render/MeshData.h"

#include <array>
#include <cmath>
#include <unordered_map>

namespace Engine {
namespace {

struct VertexKey {
    std::array<std::int32_t, 10> q;
    explicit VertexKey(const MeshVertex& v) {
        const std::array<float, 10> f{v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y,
                                      v.normal.z,   v.color.r,    v.color.g,    v.color.b,  v.color.a};
        // 0.123456 becomes 12346. The 32-bit range holds values up to about 21,474 either way.
        for (std::size_t i = 0; i < f.size(); ++i) q[i] = static_cast<std::int32_t>(std::lround(f[i] * 1e5f));
    }
    bool operator==(const VertexKey&) const = default;
};

struct VertexKeyHash {
    std::size_t operator()(const VertexKey& key) const {
        std::size_t h = 0;
        for (std::int32_t x : key.q) h = h * 1000003u ^ static_cast<std::uint32_t>(x);
        return h;
    }
};

}  // namespace

MeshData Welded(const MeshData& mesh) {
    MeshData welded;
    welded.name = mesh.name;
    welded.indices.reserve(mesh.indices.size());
    std::vector<std::uint32_t> remap(mesh.vertices.size());
    std::unordered_map<VertexKey, std::uint32_t, VertexKeyHash> seen;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        // Offers the slot a new vertex would take; for a duplicate, try_emplace leaves the first
        // one's slot in place, so vertices keep the order of their first appearance.
        const auto [at, added] = seen.try_emplace(VertexKey(mesh.vertices[i]), static_cast<std::uint32_t>(welded.vertices.size()));
        if (added) welded.vertices.push_back(mesh.vertices[i]);
        remap[i] = at->second;
    }
    for (std::uint32_t index : mesh.indices) welded.indices.push_back(index < remap.size() ? remap[index] : index);
    return welded;
}

}  // namespace Engine
