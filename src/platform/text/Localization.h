// Texts shown to the player, looked up by term key ("Game/txt_level") in the table of one language
// (assets/Localisation/<Language>.json, a flat object of term → text). "{0}", "{1}" in a text take the
// arguments of Localize in order.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace Engine {

// The term table of one language. A table that cannot be read is empty, so every text shows its key.
class Localization {
public:
    // The largest table file read; a real one holds a few hundred short texts.
    static constexpr std::uintmax_t MaxTableBytes = 4u << 20;

    // An empty table that answers every term with its key.
    explicit Localization(std::string language = "English") : language(std::move(language)) {}

    // Reads the table at `file`. A file that is missing, too large, not JSON, not an object or holds a
    // value other than a text gives one error line naming the file, and an empty table.
    static Localization Load(const std::filesystem::path& file, std::string language);

    // The table of the language in the setting "language" (default "English"), read once per world from
    // assets/Localisation; with no world, once per process. A language name other than letters, digits,
    // '-' and '_' is refused with an error line (it names a file) and English is read.
    static Localization& Current();

    // The text of `term`, or the key itself; a missing term is logged once per table.
    std::string Text(std::string_view term);
    bool Has(std::string_view term) const { return terms.find(term) != terms.end(); }
    const std::string& Language() const { return language; }

private:
    std::string language;
    std::map<std::string, std::string, std::less<>> terms;
    std::set<std::string, std::less<>> reported;  // missing terms already logged
};

// `pattern` with each "{n}" replaced by args[n]; a "{n}" with no such argument, and every other brace,
// stays as written.
std::string FormatTerm(std::string_view pattern, std::span<const std::string> args);

// The current language's text of `term`.
std::string Localize(std::string_view term);

// The text of `term` with its "{0}", "{1}", … replaced by `args` (each written as fmt writes it).
template <class... A>
    requires(sizeof...(A) > 0)
std::string Localize(std::string_view term, const A&... args) {
    const std::array<std::string, sizeof...(A)> texts{fmt::format("{}", args)...};
    return FormatTerm(Localize(term), texts);
}

}  // namespace Engine
