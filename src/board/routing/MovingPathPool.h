// Waypoint arrays reused by point count, so that starting a route allocates nothing in the common cases.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

struct CachedPath {
    explicit CachedPath(int maxPointNumber) : MaxPointNumber(maxPointNumber), points(static_cast<size_t>(maxPointNumber)) {}

    bool isWorking = false;  // in use by a route; the route clears it when it ends
    const int MaxPointNumber;
    std::vector<glm::vec3> points;  // exactly MaxPointNumber

    void SetPosition(int index, glm::vec3 position) { points[static_cast<size_t>(index)] = position; }
};

struct CachedPathPool {
    explicit CachedPathPool(int max, int prepare);

    int max;  // point count of its paths
    std::vector<std::unique_ptr<CachedPath>> paths;

    // The first free path, marked in use; a new one when all are in use.
    CachedPath* GetPath();
};

class MovingPathPool {
public:
    // Pools for 3, 4 and 5 points, 8 paths each.
    MovingPathPool();

    // A free path of points.size() points holding a copy of them, marked in use. A count with no pool
    // yet gets a new pool of one path.
    CachedPath* GetPath(std::span<const glm::vec3> points);

    std::map<int, CachedPathPool> pathDic;
};
