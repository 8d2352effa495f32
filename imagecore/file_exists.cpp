/*
 * Looks the path up with stat, which follows symbolic links, so a dangling link counts as absent.
 */
#include "imagecore/file_exists.h"

#include <sys/stat.h>

bool FileExists(std::string name) {
    struct stat status;
    return stat(name.c_str(), &status) == 0;
}
