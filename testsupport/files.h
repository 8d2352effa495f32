// Whole-file reading and writing for tests.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// The bytes of the file; empty when it cannot be read.
std::string readFile(const std::filesystem::path& path);

// Replaces the file with the bytes; throws std::runtime_error when it cannot be written.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

// The names of the entries of the directory, sorted.
std::vector<std::string> namesIn(const std::filesystem::path& dir);

}  // namespace testsupport
