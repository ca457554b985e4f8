#pragma once
// A folder of the running test's own, empty when it is made and removed with it, so tests that
// run side by side (ctest -j starts each test as a process of its own) never share a file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace fc::test {

class TestFolder {
public:
    explicit TestFolder(const std::string& area) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "frostcup_" + area + "_" + std::to_string(::getpid());
        if (info) name += std::string("_") + info->test_suite_name() + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';  // parameterised tests put a slash in their names
        path_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TestFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& part) const { return path_ / part; }

private:
    std::filesystem::path path_;
};

}  // namespace fc::test
