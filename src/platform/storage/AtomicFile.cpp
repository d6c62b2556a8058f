// POSIX write-fsync-rename for whole files.
#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/Log.h"

namespace Engine {

namespace {

// Reads errno, so it must be called before any other call can change it. The constant false lets a
// caller log and return in one statement.
bool Fail(const std::filesystem::path& file, std::string_view step) {
    Log::Error("Cannot write {}: {} failed ({})", file.string(), step, std::strerror(errno));
    return false;
}

// One write may accept only part of the bytes, so the view shrinks by what was taken until it is
// empty. An interrupted call is repeated with the same remainder.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes the rename itself durable.
bool SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path folder = file.parent_path();
    std::error_code ec;
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) {
        Log::Error("Cannot write {}: cannot create its folder ({})", file.string(), ec.message());
        return false;
    }
    // A sibling name keeps the temporary in the same folder, since rename cannot cross file
    // systems. O_TRUNC below clears what an interrupted earlier run may have left there.
    std::filesystem::path temp = file;
    temp += ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(file, "open");
    // The content must reach the disk before the rename; otherwise a power cut could leave the new
    // name pointing at incomplete data.
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // close may overwrite errno, and the error line should report the write or fsync that failed.
    const int savedErrno = errno;
    ::close(fd);
    if (!written) {
        errno = savedErrno;
        Fail(file, "write");
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        Fail(file, "rename");
        ::unlink(temp.c_str());
        return false;
    }
    if (!SyncFolder(folder)) return Fail(file, "folder sync");
    return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // An empty file sets the failure flag on the text stream, not on the input, so it comes back
    // as an empty string rather than nothing.
    if (!in || in.bad()) {
        Log::Error("Cannot read {}", file.string());
        return std::nullopt;
    }
    return std::move(text).str();
}

}  // namespace Engine
