// A fixture whose test has a folder of its own under the test temp folder, emptied before it runs:
// CTest runs the cases of a fixture in parallel processes, each in its own folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

class RunFolder : public ::testing::Test {
protected:
    std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                ("busyard-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) +
                                 "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    // Writes `text` to the file `name` in the folder.
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return dir / name;
    }
};
