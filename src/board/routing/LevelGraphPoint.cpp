/*
 * Turns a border hit into the corners a bus passes on its way to the lot's top side.
 */
#include "board/routing/LevelGraphPoint.h"

#include "platform/scene/Node.h"

void LevelGraphPoint::FindPath(const Engine::RaycastHit& hit, std::vector<glm::vec3>& list) const {
    list.clear();
    list.push_back(hit.point);
    if (hit.node == top) return;
    if (hit.node == left) {
        list.push_back(topLeftPoint->Position());
    } else if (hit.node == right) {
        list.push_back(topRightPoint->Position());
    } else if (hit.point.x < 0.0f) {
        // Neither top, left nor right was hit, so the sign of x picks the shorter side: x = -2
        // goes by the left corners, x = 0 by the right ones.
        list.push_back(bottomLeftPoint->Position());
        list.push_back(topLeftPoint->Position());
    } else {
        list.push_back(bottomRightPoint->Position());
        list.push_back(topRightPoint->Position());
    }
}
