/*
 * Creates a path's directories from the top down and records those it really made, so that the
 * destructor can remove them in reverse.
 */
#include "recognisers/sheetscore/new_directories.h"

#include <stdexcept>
#include <system_error>

namespace sheetscore {

NewDirectories::~NewDirectories() {
    for (auto directory = made_.rbegin(); directory != made_.rend(); ++directory) {
        std::error_code ignored;
        std::filesystem::remove(*directory, ignored);
    }
}

void NewDirectories::make(const std::string& directory) {
    std::filesystem::path path;
    for (const std::filesystem::path& part : std::filesystem::path(directory)) {
        path /= part;
        std::error_code error;
        // A directory that already exists gives false without an error: it is not recorded and so
        // never removed.
        if (std::filesystem::create_directory(path, error))
            made_.push_back(path);
        else if (error)
            throw std::runtime_error("cannot create the directory " + directory + ": " +
                                     error.message());
    }
}

}  // namespace sheetscore
