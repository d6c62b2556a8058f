// The data folder's lock file.
#include "platform/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include <fmt/format.h>

namespace Engine {

namespace {

// The process id the holder wrote, as text of digits only; empty when there is none.
std::string HolderPid(int fd) {
    char buffer[24] = {};
    const ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
    std::string pid;
    for (ssize_t i = 0; i < n && buffer[i] >= '0' && buffer[i] <= '9'; ++i) pid += buffer[i];
    return pid;
}

}  // namespace

std::optional<DataFolderLock> DataFolderLock::Take(const std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / "busyard.lock";
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A lock file that cannot be written (a folder of that name, a read-only file) still takes the lock.
    if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A folder the game cannot write in is not shared by a second writer either; the stores report it.
        return DataFolderLock(folder, -1);
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int cause = errno;
        const std::string pid = HolderPid(fd);
        ::close(fd);
        if (cause != EWOULDBLOCK) return DataFolderLock(folder, -1);
        error = fmt::format("another Busyard{} is already using the data folder {}; close it first, or choose "
                            "another folder with --data-dir",
                            pid.empty() ? "" : " (process " + pid + ")", folder.string());
        return std::nullopt;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Without the id the lock holds all the same; only a second instance's message is poorer.
    [[maybe_unused]] const bool written =
        ::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size());
    return DataFolderLock(folder, fd);
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : folder(std::move(other.folder)), fd(std::exchange(other.fd, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        if (fd >= 0) ::close(fd);
        folder = std::move(other.folder);
        fd = std::exchange(other.fd, -1);
    }
    return *this;
}

DataFolderLock::~DataFolderLock() {
    if (fd >= 0) ::close(fd);
}

}  // namespace Engine
