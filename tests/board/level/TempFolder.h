// A fresh folder under the system temporary folder for one test, removed afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

// Gives one test its own folder, named after the test and the process, and deletes it on
// destruction. It must be created while a test is running, since the name comes from the current
// test.
class TempFolder {
public:
    TempFolder() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path = std::filesystem::temp_directory_path() /
               ("busyard-" + std::string(test->test_suite_name()) + "-" + test->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path);
        // Names of parameterised tests contain slashes, so the path can be several folders deep.
        std::filesystem::create_directories(path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned.
        std::ofstream(path / name, std::ios::binary) << text;
        return path / name;
    }

    std::filesystem::path path;
};
