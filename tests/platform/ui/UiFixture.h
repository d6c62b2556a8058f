// A world with one root canvas on a phone-shaped screen, helpers that build panels on it and a pointer
// driven through the real input queue.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

class UiFixture : public ::testing::Test {
public:  // case tables build through the fixture
    static constexpr float kDt = 1.0f / 60.0f;

    UiFixture() {
        world.screen = {1080, 1920};
        root = world.CreateNode("Canvas");
        canvas = root->AddComponent<Engine::Canvas>();
    }

    // A node with a rect (fixed size at the centre unless told) under `parent` (the canvas when null).
    Engine::RectTransform* Rect(const std::string& name, Engine::Node* parent = nullptr, glm::vec2 size = {100, 100},
                                glm::vec2 position = {0, 0}) {
        Engine::Node* n = world.CreateNode(name, parent ? parent : root);
        auto* rect = n->AddComponent<Engine::RectTransform>();
        rect->sizeDelta = size;
        rect->anchoredPosition = position;
        return rect;
    }
    // A rect with an image on it: something the pointer hits.
    Engine::Node* Panel(const std::string& name, Engine::Node* parent = nullptr, glm::vec2 size = {100, 100},
                        glm::vec2 position = {0, 0}) {
        Engine::Node* n = Rect(name, parent, size, position)->node();
        n->AddComponent<Engine::Image>();
        return n;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(kDt);
    }
    void Down(glm::vec2 p) { world.input.Inject({Engine::PointerEvent::Phase::Down, p}); }
    void MoveTo(glm::vec2 p) { world.input.Inject({Engine::PointerEvent::Phase::Move, p}); }
    void Up(glm::vec2 p) { world.input.Inject({Engine::PointerEvent::Phase::Up, p}); }
    // A press and release at one point, each in a frame of its own.
    void Tap(glm::vec2 p) {
        Down(p);
        Step();
        Up(p);
        Step();
    }

    Engine::World world;
    Engine::Node* root = nullptr;
    Engine::Canvas* canvas = nullptr;
};
