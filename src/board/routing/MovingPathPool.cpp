/*
 * Hands out waypoint arrays grouped by exact point count. A path stays taken until its route
 * clears isWorking; the pools grow on demand and never shrink.
 */
#include "board/routing/MovingPathPool.h"

#include <algorithm>

CachedPathPool::CachedPathPool(int max, int prepare) : max(max) {
    paths.reserve(static_cast<size_t>(std::max(prepare, 8)));
    for (int i = 0; i < prepare; ++i) paths.push_back(std::make_unique<CachedPath>(max));
}

CachedPath* CachedPathPool::GetPath() {
    for (const auto& path : paths)
        if (!path->isWorking) {
            path->isWorking = true;
            return path.get();
        }
    // Each path has its own allocation, so growing the vector leaves the pointers already handed
    // out valid.
    paths.push_back(std::make_unique<CachedPath>(max));
    paths.back()->isWorking = true;
    return paths.back().get();
}

MovingPathPool::MovingPathPool() {
    for (int count : {3, 4, 5}) pathDic.try_emplace(count, count, 8);
}

CachedPath* MovingPathPool::GetPath(std::span<const glm::vec3> points) {
    const int count = static_cast<int>(points.size());
    auto it = pathDic.find(count);
    if (it == pathDic.end()) it = pathDic.try_emplace(count, count, 1).first;
    CachedPath* path = it->second.GetPath();
    // The pool was chosen by this count, so the copy fits exactly and overwrites all points of an
    // earlier route.
    std::copy(points.begin(), points.end(), path->points.begin());
    return path;
}
