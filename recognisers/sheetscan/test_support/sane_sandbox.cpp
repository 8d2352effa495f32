#include "sane_sandbox.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <system_error>

SaneSandbox::SaneSandbox() {
  std::string pattern = (std::filesystem::temp_directory_path() / "sheetscan-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary directory");
  dir_ = pattern;
  std::filesystem::create_directory(configDir());
  writeTextFile(configDir() / "dll.conf", "test\npnm\n");
  writeTextFile(configDir() / "test.conf", "number_of_devices 1\n");
}

SaneSandbox::~SaneSandbox() {
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

void writeTextFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
  if (!file) throw std::runtime_error("cannot write " + path.string());
}
