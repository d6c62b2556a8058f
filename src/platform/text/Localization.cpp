// Reading term tables and filling their placeholders.
#include "platform/text/Localization.h"

#include <optional>
#include <system_error>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/World.h"
#include "platform/text/Excerpt.h"
#include "platform/text/Json.h"
#include "platform/text/TextFile.h"
#include "platform/text/WholeNumber.h"

namespace Engine {
namespace {

constexpr std::string_view DefaultLanguage = "English";

// The terms of `file`, or why there are none.
Outcome<std::map<std::string, std::string, std::less<>>> ReadTable(const std::filesystem::path& file) {
    using Table = std::map<std::string, std::string, std::less<>>;
    std::error_code ec;
    // The size is asked first so that an oversized file is turned away without being loaded. When
    // the query fails, ec is set and size means nothing, so the check is skipped and ReadTextFile
    // supplies the reason, such as "no such file".
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (!ec && size > Localization::MaxTableBytes)
        return Outcome<Table>::Fail(fmt::format("{} bytes, more than the {} a table may have", size, Localization::MaxTableBytes));
    Outcome<std::string> text = ReadTextFile(file);
    if (!text) return Outcome<Table>::Fail(std::move(text.error));
    // Checked again on the bytes actually read, since the first check is skipped when the size
    // query fails and the file may grow between the two.
    if (text->size() > Localization::MaxTableBytes)
        return Outcome<Table>::Fail(fmt::format("more than the {} bytes a table may have", Localization::MaxTableBytes));
    Outcome<Json::Value> json = Json::Parse(*text);
    if (!json) return Outcome<Table>::Fail(std::move(json.error));
    if (!json->is_object()) return Outcome<Table>::Fail("not a JSON object of term keys and texts");
    Table terms;
    for (const auto& [key, value] : json->items()) {
        // One value of another type rejects the whole table, including terms already collected.
        // The dump for the message replaces invalid UTF-8, because the strict handler would throw.
        if (!value.is_string())
            return Outcome<Table>::Fail(fmt::format("term {} is not a text (found {})", Strings::Quote(key),
                                                    Strings::Excerpt(value.dump(-1, ' ', false, Json::Value::error_handler_t::replace))));
        terms.emplace(key, value.get<std::string>());
    }
    return Outcome<Table>::Ok(std::move(terms));
}

// The name becomes part of a path, so dots and slashes must not pass: "pt-BR" is accepted, "../x"
// fails at its first character. Length must be 1 to 40.
bool IsLanguageName(std::string_view name) {
    if (name.empty() || name.size() > 40) return false;
    for (const char ch : name)
        if (!((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '-' || ch == '_')) return false;
    return true;
}

Localization LoadConfigured() {
    std::string language = Settings::Current().GetString("language", DefaultLanguage);
    if (!IsLanguageName(language)) {
        Log::Error("Setting language {} is not a language name; using {}", Strings::Quote(language), DefaultLanguage);
        language = DefaultLanguage;
    }
    // The path has to be built before the next statement moves language away.
    const std::filesystem::path file = Assets::Path("Localisation/" + language + ".json");
    return Localization::Load(file, std::move(language));
}

}  // namespace

Localization Localization::Load(const std::filesystem::path& file, std::string language) {
    Localization table(std::move(language));
    auto terms = ReadTable(file);
    // On failure the terms stay empty but the language is kept, so callers always get a usable
    // table.
    if (terms) table.terms = std::move(*terms);
    else Log::Error("Localisation table {}: {}; texts show their term keys", file.string(), terms.error);
    return table;
}

Localization& Localization::Current() {
    if (World::HasCurrent()) {
        WorldServices& services = World::Current().services;
        if (Localization* table = services.Find<Localization>()) return *table;
        return services.Emplace<Localization>(LoadConfigured());
    }
    // Initialised on the first call without a world and kept from then on, so a later change of
    // the setting does not reach this table.
    static Localization shipped = LoadConfigured();
    return shipped;
}

std::string Localization::Text(std::string_view term) {
    if (const auto it = terms.find(term); it != terms.end()) return it->second;
    // emplace reports true only when the key was not yet in the set, which limits the warning to
    // the first miss.
    if (reported.emplace(term).second) Log::Warning("Localisation: no term {} in {}", Engine::Strings::Quote(term), language);
    return std::string(term);
}

// Copies the pattern from left to right and never rescans what it has written, so an argument that
// itself contains "{0}" comes out literally.
std::string FormatTerm(std::string_view pattern, std::span<const std::string> args) {
    std::string out;
    out.reserve(pattern.size());
    std::size_t at = 0;
    while (at < pattern.size()) {
        const std::size_t open = pattern.find('{', at);
        const std::size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
        // Covers both a missing '{' and a '{' that is never closed; the remaining text is copied
        // after the loop.
        if (close == std::string_view::npos) break;
        std::size_t index = 0;
        // The read result must be tested along with the range: index stays 0 for "{}" or "{x}",
        // which would otherwise take args[0].
        const bool filled = Strings::ReadWholeNumber(pattern.substr(open + 1, close - open - 1), index) == Strings::WholeNumberRead::Ok &&
                            index < args.size();
        out.append(pattern.substr(at, open - at));
        if (filled) {
            out.append(args[index]);
            at = close + 1;
        } else {
            out.push_back('{');
            // Steps past the brace alone, so a placeholder nested behind it is still found:
            // "{{0}}" with "7" first emits '{', then fills "{0}", giving "{7}".
            at = open + 1;
        }
    }
    // at may equal the pattern's size here, for which substr gives an empty view.
    out.append(pattern.substr(at));
    return out;
}

std::string Localize(std::string_view term) { return Localization::Current().Text(term); }

}  // namespace Engine
