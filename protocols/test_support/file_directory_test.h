// A fixture for tests that write real files: a temporary directory of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testsupport/files.h"
#include "testsupport/temporary_directory.h"

namespace protocols {

class FileDirectoryTest : public testing::Test {
  protected:
    // Writes the bytes to a file of the directory, with its folders, and returns its path.
    std::string fileWith(const std::string& name, const std::string& bytes) const {
        const std::filesystem::path path = directory_ / name;
        std::filesystem::create_directories(path.parent_path());
        testsupport::writeFile(path, bytes);
        return path.string();
    }

    const testsupport::TemporaryDirectory temporary_;
    const std::filesystem::path directory_ = temporary_.path();
};

}  // namespace protocols
