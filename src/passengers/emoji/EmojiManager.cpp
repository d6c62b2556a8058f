#include "passengers/emoji/EmojiManager.h"

#include <algorithm>

#include "passengers/queue/Stickman.h"
#include "passengers/queue/StickmanQueue.h"
#include "platform/core/World.h"
#include "platform/scene/Node.h"
#include "platform/tween/Tween.h"

namespace {
// Room for every seat of a full bay row, so seating never grows the list during play.
constexpr std::size_t SeatedReserve = 96;
constexpr std::uint64_t ReactionSalt = 0xe3071;
const std::vector<Stickman*> noLine;
// A bubble pops up: it grows from this share of its size with a little overshoot.
constexpr float PopFrom = 0.5f;
constexpr float PopSeconds = 0.25f;
}  // namespace

const std::vector<Stickman*>& EmojiManager::inLineStickmans() const { return queue ? queue->stickmans : noLine; }

void EmojiManager::Awake() {
    instance = this;
    inCarStickmans.reserve(SeatedReserve);
    // Seeded from a copy of the world's generator: the same run draws the same reactions, and the
    // board's own draws stay as they were.
    Engine::RandomGenerator probe = Engine::World::Current().random;
    random.Seed((static_cast<std::uint64_t>(probe.NextUInt()) << 20) ^ ReactionSalt);
    for (auto* bubbles : {&happyEmojis, &sadEmojis})
        for (Engine::Node* bubble : *bubbles) bubble->SetActive(false);
}

void EmojiManager::Start() { loop = StartCoroutine(ReactionLoop()); }

void EmojiManager::AddInCarStickman(Stickman* stickman) { inCarStickmans.push_back(stickman); }

void EmojiManager::RemoveInCarStickman(Stickman* stickman) { std::erase(inCarStickmans, stickman); }

void EmojiManager::ShowHappy(glm::vec3 position) { ShowAlone(happyEmojis, position); }

void EmojiManager::ShowSad(glm::vec3 position) { ShowAlone(sadEmojis, position); }

void EmojiManager::StopEmoij() { StopCoroutine(loop); }

void EmojiManager::ShowAlone(const std::vector<Engine::Node*>& bubbles, glm::vec3 position) {
    if (bubbles.empty()) return;
    Engine::Node* shown = bubbles[static_cast<std::size_t>(random.Range(0, static_cast<int>(bubbles.size())))];
    for (Engine::Node* bubble : bubbles) bubble->SetActive(false);  // the shown one starts its time again
    shown->SetPosition(position);
    shown->SetActive(true);
    Engine::Tween::Kill(shown);
    shown->localScale = glm::vec3(PopFrom);
    Engine::Tween::Scale(shown, 1.0f, PopSeconds).SetEase(Engine::Ease::OutBack);
}

Stickman* EmojiManager::Pick(const std::vector<Stickman*>& list) {
    const int reach = std::min(maxDisplayIndex, static_cast<int>(list.size()));
    if (reach <= 0) return nullptr;
    return list[static_cast<std::size_t>(random.Range(0, reach))];
}

Engine::Task EmojiManager::ReactionLoop() {
    co_await Engine::Seconds(delay);
    co_await Engine::Seconds(checkShowDuration);
    for (;;) {
        if (Stickman* angry = Pick(inLineStickmans())) angry->EmojiAngry();
        co_await Engine::Seconds(checkShowDuration);
        if (Stickman* happy = Pick(inCarStickmans)) happy->EmojiHappy();
        co_await Engine::Seconds(checkShowDuration);
    }
}
