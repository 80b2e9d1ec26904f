// A folder of the running test's own under the system's temporary folder: empty
// when the test starts, removed with all it holds when the test ends, even if the
// test took away its own permissions.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

class ScratchFolder {
public:
    // `kind` names what the test keeps there; the process and the test name the rest.
    explicit ScratchFolder(const std::string& kind)
        : _path(std::filesystem::temp_directory_path() /
                ("pegfall-" + kind + "-" + std::to_string(::getpid()) + "-" + _test_name())) {
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::permissions(_path, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }

private:
    static std::string _test_name() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        return test ? test->name() : "outside-a-test";
    }

    std::filesystem::path _path;
};
