/*
 * Checks a level before any scene is loaded, then opens the board on it. PrepareBoard loads the
 * list, decodes the chosen level and tests that it can end, returning the first failure as text.
 * OpenBoard takes the resulting config.
 */
#include "board/scene/BoardBoot.h"

#include <string>

#include <fmt/ranges.h>

#include "board/gameplay/Gameplay.h"
#include "board/level/LevelValidation.h"
#include "board/level/SaveLoadUtility.h"
#include "platform/core/World.h"

Engine::Outcome<std::shared_ptr<const BoardConfig>> PrepareBoard(const BoardChoice& choice) {
    using Result = Engine::Outcome<std::shared_ptr<const BoardConfig>>;
    const std::filesystem::path file = choice.levelList.value_or(LevelListSo::ShippedPath());
    auto list = LevelListSo::Load(file);
    if (!list) return Result::Fail(file.string() + ": " + list.error);
    if (choice.levelNumber < 1) return Result::Fail("level " + std::to_string(choice.levelNumber) + " does not exist (levels count from 1)");
    const int entry = list->IndexOfLevel(choice.levelNumber);
    if (entry < 0) return Result::Fail(file.string() + ": the level list is empty");
    auto level = SaveLoadUtility::DecodeLevel(list->WapperList[static_cast<size_t>(entry)].level, list->useQT);
    // Level numbers wrap past the end of the list, so messages give both the number asked for and
    // the entry it fell on, counted from 1.
    const std::string which = file.string() + ": level " + std::to_string(choice.levelNumber) + " (entry " +
                              std::to_string(entry + 1) + ")";
    if (!level) return Result::Fail(which + " does not decode: " + level.error);
    if (const std::vector<std::string> problems = FindEndlessLevelProblems(*level); !problems.empty())
        return Result::Fail(fmt::format("{} can never end: {}", which, fmt::join(problems, "; ")));
    auto config = std::make_shared<BoardConfig>();
    // Moved only now because the checks above read from the list; the decoded level served those
    // checks and is dropped.
    config->levelList = std::move(*list);
    return Result::Ok(std::move(config));
}

void OpenBoard(Engine::World& world, std::shared_ptr<const BoardConfig> config, int levelNumber) {
    RegisterGamePlayScene(world, std::move(config));
    // The stored index counts from 0, so level 1 is stored as 0. It is set before the load is
    // requested.
    Gameplay::SetLevelIndex(levelNumber - 1);
    world.scenes.LoadScene(GamePlaySceneName);
}
