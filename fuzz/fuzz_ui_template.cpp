// Fuzzes interface templates: any text is parsed into a template or refused with a message, and a
// parsed one is built under a canvas, every component's fields read by the engine's own factories; a
// refused build leaves nothing under the canvas.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiTemplate.h"

namespace {

Engine::World* world = nullptr;
Engine::Node* canvas = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetConsoleEnabled(false);
    world = new Engine::World();
    canvas = world->CreateNode("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Engine::Outcome<Engine::UiTemplate> parsed = Engine::UiTemplate::Parse(text, "Fuzz/Template");
    if (!parsed) {
        if (parsed.error.empty()) std::abort();
        return 0;
    }
    const Engine::Outcome<Engine::Node*> built = parsed->Instantiate(canvas);
    if (built) {
        world->Step(1.0f / 60.0f);  // the tree wakes, lays out and takes a frame
        Engine::Destroy(*built);
    } else if (built.error.empty() || canvas->ChildCount() != 0) {
        std::abort();
    }
    world->Step(1.0f / 60.0f);
    if (canvas->ChildCount() != 0) std::abort();
    return 0;
}
