// A fresh temporary folder per test, removed afterwards.
#pragma once

#include <filesystem>
#include <random>
#include <string>

// Gives a test its own randomly named folder under the system's temporary directory, made on
// construction and deleted with its contents on destruction. It cannot be copied, since two owners
// would remove the same folder.
class StorageTestFolder {
public:
    StorageTestFolder() {
        std::random_device seed;
        path = std::filesystem::temp_directory_path() / ("busyard-test-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(path);
    }
    ~StorageTestFolder() {
        std::error_code ec;
        // Owner rights come back first, because a folder without them cannot be emptied. The error
        // code keeps file errors from throwing in the destructor.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path, ec);
    }
    StorageTestFolder(const StorageTestFolder&) = delete;
    StorageTestFolder& operator=(const StorageTestFolder&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return path / name; }
    std::filesystem::path path;
};
