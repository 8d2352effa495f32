#include "temporary_directory.h"

#include <cstdlib>
#include <stdexcept>

namespace testsupport {

TemporaryDirectory::TemporaryDirectory(Enter enter) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "examgrading-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary directory");
    path_ = pattern;
    if (enter == Enter::yes) {
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
    }
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    if (!previous_.empty())
        std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace testsupport
