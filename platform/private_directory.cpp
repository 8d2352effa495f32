/*
 * Makes a uniquely named directory with mkdtemp and ties its removal to an object's lifetime.
 */
#include "platform/private_directory.h"

#include <cerrno>
#include <cstdlib>

#include "platform/system_error.h"

namespace platform {

std::filesystem::path makePrivateDirectory(const std::string& prefix) {
    const std::string pattern =
        (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    // mkdtemp writes into this copy, so pattern stays intact for the error.
    std::string name = pattern;  // mkdtemp fills in the X's, also when it then fails
    if (mkdtemp(name.data()) == nullptr)
        throw SystemError(pattern, errno);
    return name;
}

PrivateDirectory::PrivateDirectory(const std::string& prefix)
    : path_(makePrivateDirectory(prefix)) {}

PrivateDirectory::~PrivateDirectory() {
    // Takes the removal's error, since an exception leaving a destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace platform
