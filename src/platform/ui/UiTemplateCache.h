// The templates one world has read, by resource path: each file is parsed once, a failure is kept too.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/ui/UiTemplate.h"

namespace Engine {

class UiTemplateCache {
public:
    // The current world's cache.
    static UiTemplateCache& Current();

    Outcome<const UiTemplate*> Load(std::string_view path);

private:
    struct Entry {
        std::unique_ptr<UiTemplate> loaded;
        std::string error;
    };
    std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace Engine
