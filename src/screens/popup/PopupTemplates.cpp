/*
 * Turns a popup path into a node tree plus its settings. A source with a build function takes over
 * the whole job; otherwise the template is loaded and then instantiated, and the first step to
 * fail returns its error with a null root.
 */
#include "screens/popup/PopupTemplates.h"

#include "platform/core/World.h"
#include "platform/ui/UiComponentRegistry.h"
#include "platform/ui/UiTemplate.h"
#include "screens/popup/ScreenComponents.h"

namespace Corvan::Framework {

PopupTemplate BuildPopupTemplate(const std::string& path, Engine::Node* parent) {
    if (auto* source = Engine::World::Current().services.Find<PopupTemplateSource>(); source && source->build)
        return source->build(path, parent);
    // Comes before Instantiate, so that the template's component names can be resolved.
    RegisterScreenComponents(Engine::UiComponentRegistry::Current());
    const auto loaded = Engine::UiTemplate::Load(path);
    if (!loaded) return {nullptr, {}, loaded.error};
    const auto built = (*loaded)->Instantiate(parent);
    if (!built) return {nullptr, {}, built.error};
    const Engine::Json::Value* settings = (*loaded)->Extra("popup");
    return {*built, settings ? *settings : Engine::Json::Value(), {}};
}

}  // namespace Corvan::Framework
