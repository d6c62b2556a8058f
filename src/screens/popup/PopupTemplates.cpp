#include "screens/popup/PopupTemplates.h"

#include "platform/core/World.h"

namespace Corvan::Framework {

PopupTemplate BuildPopupTemplate(const std::string& path, Engine::Node* parent) {
    if (auto* source = Engine::World::Current().services.Find<PopupTemplateSource>(); source && source->build)
        return source->build(path, parent);
    return {nullptr, {}, path + ": no template loader"};
}

}  // namespace Corvan::Framework
