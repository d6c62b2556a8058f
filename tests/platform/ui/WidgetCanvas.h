// The interface fixture on a 540 × 960 screen (half a pixel per canvas unit) with game time stopped
// (time scale 0), templates built from text, and pointer steps that each take a frame: widgets must
// work on real time alone.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/ui/EventSystem.h"
#include "platform/ui/UiFind.h"
#include "platform/ui/UiTemplate.h"
#include "UiFixture.h"

class WidgetCanvas : public UiFixture {
public:
    WidgetCanvas() {
        world.screen = {540, 960};
        Engine::EventSystem::Of(world);
        world.time.timeScale = 0.0f;
    }

    // Instantiates the template `json` under the canvas; fails the test when it is refused.
    Engine::Node* Build(std::string_view json) {
        Engine::Outcome<Engine::UiTemplate> parsed = Engine::UiTemplate::Parse(json, "Tests/Widget");
        EXPECT_TRUE(parsed) << parsed.error;
        if (!parsed) return nullptr;
        templates.push_back(std::make_unique<Engine::UiTemplate>(std::move(*parsed)));
        Engine::Outcome<Engine::Node*> built = templates.back()->Instantiate(root);
        EXPECT_TRUE(built) << built.error;
        Step();
        return built ? *built : nullptr;
    }

    template <class T>
    static T* Get(Engine::Node* from, std::string_view path) {
        Engine::Node* node = Engine::UiFind(from, path);
        return node ? node->GetComponent<T>() : nullptr;
    }

    static glm::vec2 Centre(Engine::Node* node) { return node->GetComponent<Engine::RectTransform>()->ScreenBounds().Center(); }

    void Press(glm::vec2 at) {
        Down(at);
        Step();
    }
    void Move(glm::vec2 at) {
        MoveTo(at);
        Step();
    }
    void Release(glm::vec2 at) {
        Up(at);
        Step();
    }
    // Presses at `from` and moves to `to` in `frames` even steps, one a frame, without releasing.
    void DragTo(glm::vec2 from, glm::vec2 to, int frames) {
        Press(from);
        for (int i = 1; i <= frames; ++i) Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
    }

private:
    std::vector<std::unique_ptr<Engine::UiTemplate>> templates;
};
