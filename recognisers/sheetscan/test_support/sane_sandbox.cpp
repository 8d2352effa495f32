#include "sane_sandbox.h"

#include "scratch_directory_for_test.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

SaneSandbox::SaneSandbox() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sheetscan-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary directory");
    dir_ = pattern;
    std::filesystem::create_directory(configDir());
    recognisers::testing::writeText(configDir() / "dll.conf", "test\npnm\n");
    recognisers::testing::writeText(configDir() / "test.conf", "number_of_devices 1\n");
}

SaneSandbox::~SaneSandbox() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}
