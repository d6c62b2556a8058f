/*
 * Lays out a whole level list unattended. Check and Capture clear the findings and start the same
 * coroutine, Walk, which decodes each level, loads it on the live board and gathers logged errors,
 * overlaps and, for Capture, a screenshot. The work is spread over many frames, so the findings
 * are complete only once done is true. The walk resets the pools and reloads Gameplay for each
 * decoded level, so it replaces whatever board was in play.
 */
#include "board/check/CheckLevelUtils.h"

#include <algorithm>
#include <vector>

#include "board/car/Car.h"
#include "board/gameplay/Gameplay.h"
#include "board/level/Layers.h"
#include "board/level/SaveLoadUtility.h"
#include "board/pool/PoolManager.h"
#include "passengers/garage/Gara.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/ScreenCapture.h"
#include "platform/scene/Node.h"
#include "platform/tween/Tween.h"

namespace {

constexpr int SolidMask = Layers::BusMask | (1 << Layers::Default);

std::string Describe(const Engine::Node& node) {
    return node.name + " at (" + SaveLoadUtility::PositionToString(node.Position()) + ")";
}

// Every overlap of solids[index] with a later solid or with the border, so each pair is told once.
void ReportOverlaps(const std::vector<Engine::Collider*>& solids, size_t index, int level,
                    std::vector<CheckLevelUtils::Finding>& findings, std::vector<Engine::Collider*>& scratch) {
    const Engine::Collider& collider = *solids[index];
    const Engine::OrientedBox box = collider.WorldBox();
    // Triggers are asked for explicitly; a query that skips them would miss any bus collider set
    // up as a trigger.
    Engine::Physics::OverlapBox(box.center, box.halfExtents, box.rotation, scratch, SolidMask | Layers::WallMask,
                                Engine::QueryTriggers::Collide);
    for (const Engine::Collider* other : scratch) {
        const bool border = other->node()->layer == Layers::Wall;
        // Searching behind index drops the collider itself and pairs already told: when solids 0
        // and 2 touch, index 0 reports it and index 2 stays silent. The border is not in the list,
        // so it is let through separately.
        const auto later = std::find(solids.begin() + static_cast<std::ptrdiff_t>(index) + 1, solids.end(), other);
        if (!border && later == solids.end()) continue;
        findings.push_back({level, Describe(*collider.node()) + " overlaps " +
                                       (border ? std::string("the border") : Describe(*other->node()))});
    }
}

}  // namespace

void CheckLevelUtils::Check() {
    findings.clear();
    done = false;
    StartCoroutine(Walk(false));
}

void CheckLevelUtils::Capture() {
    findings.clear();
    done = false;
    std::error_code ignored;
    std::filesystem::create_directories(pathCaptruePath, ignored);
    StartCoroutine(Walk(true));
}

Engine::Task CheckLevelUtils::Walk(bool capture) {
    ischecking = true;
    co_await Engine::NextFrame();
    Engine::Log::Clear();
    Gameplay* gameplay = Gameplay::Instance();
    std::vector<Engine::Collider*> scratch;
    std::vector<Engine::Collider*> solids;
    for (size_t i = 0; i < levelList.WapperList.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        Engine::Log::Info("CheckLevel: {}", number);
        const std::string& text = levelList.WapperList[i].level;
        if (text.empty()) {
            Engine::Log::Error("Null Level: {}", number);
            findings.push_back({number, "no level text"});
            continue;
        }
        // The list's own cipher flag decides how its texts decode.
        auto level = SaveLoadUtility::DecodeLevel(text, levelList.useQT);
        if (!level) {
            Engine::Log::Error("Level {} does not decode: {}", number, level.error);
            findings.push_back({number, "does not decode: " + level.error});
            continue;
        }
        // LoadLevel returns nothing and reports malformed entries through the log, so its error
        // lines are collected here and turned into findings.
        Engine::Log::Capture layout;
        // Buses go home and tweens stop before the next layout; a tween left running could move a
        // bus that the new level has taken from the pool.
        PoolManager::Instance()->ResetAllPool();
        Engine::Tween::KillAll();
        gameplay->LoadLevel(*level);
        for (const auto& line : layout.lines)
            if (line.level == Engine::Log::Level::Error) findings.push_back({number, line.text});

        // The buses were placed in this very frame, so their poses must reach the physics world
        // before the overlap queries, which would otherwise test old positions.
        Engine::Physics::SyncTransforms();
        solids.clear();
        // Colliders on the no-collision layer are left out, since a bus waiting inside a garage
        // would always overlap it.
        for (const auto& child : gameplay->levelParent->Children())
            if (child->ActiveInHierarchy() && (child->GetComponent<Car>() || child->GetComponent<Gara>()))
                if (auto* collider = child->GetComponent<Engine::Collider>(); collider && collider->node()->layer != Layers::CarNoCollision)
                    solids.push_back(collider);
        for (size_t k = 0; k < solids.size(); ++k) ReportOverlaps(solids, k, number, findings, scratch);

        // The board runs on for about 0.3 seconds per level, 0.1 before the screenshot and 0.2
        // after it, so 100 levels that decode take at least 30 seconds.
        co_await Engine::Seconds(0.1f);
        if (capture)
            Engine::ScreenCapture::CaptureScreenshot(pathCaptruePath / ("Level_" + std::to_string(number) + ".png"));
        co_await Engine::Seconds(0.2f);
    }
    ischecking = false;
    done = true;
}
