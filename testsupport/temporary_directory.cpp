/*
 * Creates a directory for one test and deletes it again, moving the working directory in and back
 * on request; a non-empty saved path tells the destructor to move back.
 */
#include "testsupport/temporary_directory.h"

#include <stdexcept>

#include "platform/private_directory.h"
#include "platform/system_error.h"

namespace testsupport {

TemporaryDirectory::TemporaryDirectory(Enter enter) {
    try {
        path_ = platform::makePrivateDirectory("examgrading-test");
    } catch (const platform::SystemError&) {
        throw std::runtime_error("cannot create a temporary directory");
    }
    if (enter == Enter::yes) {
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
    }
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    // Moves out before the deletion, and uses error codes so that a failed clean-up does not throw
    // from the destructor.
    if (!previous_.empty())
        std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace testsupport
