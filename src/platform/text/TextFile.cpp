// Reading a whole file for a decoder.
#include "platform/text/TextFile.h"

#include "platform/storage/AtomicFile.h"

namespace Engine {

Outcome<std::string> ReadTextFile(const std::filesystem::path& file) {
    std::error_code ec;
    // The error_code overloads report failure as false instead of throwing; exists then only picks
    // the reason, telling a folder from a missing path.
    if (!std::filesystem::is_regular_file(file, ec)) {
        return Outcome<std::string>::Fail(std::filesystem::exists(file, ec) ? "not a regular file" : "no such file");
    }
    std::optional<std::string> text = ReadWholeFile(file);
    if (!text) return Outcome<std::string>::Fail("cannot be read");
    return Outcome<std::string>::Ok(std::move(*text));
}

}  // namespace Engine
