// Reading template files by resource path, once per world.
#include "platform/ui/UiTemplateCache.h"

#include <system_error>

#include <fmt/format.h>

#include "platform/core/Assets.h"
#include "platform/core/World.h"
#include "platform/text/Excerpt.h"
#include "platform/text/TextFile.h"

namespace Engine {
namespace {

// Resource paths name files below assets/: names of letters, digits, '_' and '-' joined by '/'.
bool IsResourcePath(std::string_view path) {
    if (path.empty() || path.size() > 200 || path.front() == '/' || path.back() == '/') return false;
    char previous = '/';
    for (const char ch : path) {
        const bool plain = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' || ch == '-';
        // A slash must follow a name, so "a//b" is refused at its second slash. A dot is no plain
        // character, so neither ".." nor an extension gets through; Read appends ".json" itself.
        if (!plain && !(ch == '/' && previous != '/')) return false;
        previous = ch;
    }
    return true;
}

Outcome<UiTemplate> Read(std::string_view path) {
    const std::string quoted = Strings::Quote(path);
    if (!IsResourcePath(path))
        return Outcome<UiTemplate>::Fail(fmt::format("Template {}: not a resource path (names of letters, digits, '_' and '-' joined by '/')", quoted));
    const std::filesystem::path file = Assets::Path(std::string(path) + ".json");
    // With an error code file_size does not throw. When it fails, the size is ignored and
    // ReadTextFile is left to report the reason.
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    // Checked before reading, so an oversized file is never pulled into memory. Parse repeats the
    // limit for text that reaches it directly.
    if (!ec && size > UiTemplate::MaxFileBytes)
        return Outcome<UiTemplate>::Fail(fmt::format("Template {}: {} bytes, more than the {} a template may have", quoted, size, UiTemplate::MaxFileBytes));
    Outcome<std::string> text = ReadTextFile(file);
    if (!text) return Outcome<UiTemplate>::Fail(fmt::format("Template {}: {}: {}", quoted, file.string(), text.error));
    return UiTemplate::Parse(*text, std::string(path));
}

}  // namespace

// Looked up through the current world on each call, so another world starts with an empty cache
// and reads its files anew.
UiTemplateCache& UiTemplateCache::Current() {
    WorldServices& services = World::Current().services;
    if (UiTemplateCache* cache = services.Find<UiTemplateCache>()) return *cache;
    return services.Emplace<UiTemplateCache>();
}

// The pointer handed out leads to a template on the heap owned by its entry. Adding further
// entries does not move it, so it stays valid as long as the cache does.
Outcome<const UiTemplate*> UiTemplateCache::Load(std::string_view path) {
    // The map's transparent comparison lets a string_view be looked up without building a string;
    // one is made only for a new entry.
    auto it = entries.find(path);
    if (it == entries.end()) {
        Outcome<UiTemplate> read = Read(path);
        Entry entry;
        if (read) entry.loaded = std::make_unique<UiTemplate>(std::move(*read));
        else entry.error = std::move(read.error);
        // Stored for failures as well, so a file corrected on disk is not read again by this
        // world.
        it = entries.emplace(std::string(path), std::move(entry)).first;
    }
    // An entry holds either a template or an error text, and a null `loaded` is what marks the
    // failure.
    if (it->second.loaded) return Outcome<const UiTemplate*>::Ok(it->second.loaded.get());
    return Outcome<const UiTemplate*>::Fail(it->second.error);
}

Outcome<const UiTemplate*> UiTemplate::Load(std::string_view path) { return UiTemplateCache::Current().Load(path); }

}  // namespace Engine
