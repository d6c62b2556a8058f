// One running game per data folder: a lock on a file in it, held for the life of the process.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

class DataFolderLock {
public:
    // Takes the lock on "<folder>/busyard.lock" (creating the folder) and writes this process's id into
    // the file. The lock is the kernel's (flock): it goes with the process however it ends, so a lock
    // file left by a process that died is simply taken over. Nothing, with the reason in `error` (naming
    // the folder and, when known, the holder's process id), when another process holds it.
    static std::optional<DataFolderLock> Take(const std::filesystem::path& folder, std::string& error);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    const std::filesystem::path& Folder() const { return folder; }

private:
    DataFolderLock(std::filesystem::path folder, int fd) : folder(std::move(folder)), fd(fd) {}

    std::filesystem::path folder;
    int fd = -1;
};

}  // namespace Engine
