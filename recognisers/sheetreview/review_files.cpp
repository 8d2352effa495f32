/*
 * Writes a file by having the caller's function fill a path that platform::replaceOutputFile
 * supplies and then puts in place under the final name. writeText can serve as such a function.
 */
#include "recognisers/sheetreview/review_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "platform/file_replacement.h"
#include "platform/stdio_file.h"

namespace sheetreview {

void writeReviewFile(const std::string& name,
                     const std::function<void(const std::string& path)>& write) {
    platform::replaceOutputFile(
        name,
        [&](const std::string& path) {
            try {
                write(path);
            } catch (const std::exception& e) {
                // Adds the final name, since the writer was given only the path to fill.
                throw std::runtime_error("Cannot write " + name + ": " + e.what());
            }
        },
        platform::LinkAtName::refuse);
}

void writeText(const std::string& path, const std::string& text) {
    const auto failure = [] { return std::runtime_error(std::strerror(errno)); };
    platform::StdioFile file(std::fopen(path.c_str(), "wb"));
    if (!file)
        throw failure();
    if (std::fwrite(text.data(), 1, text.size(), file.get()) != text.size())
        throw failure();
    // Buffered bytes may be written only at closing, so a full disk can show first here.
    if (!platform::closeStdioFile(file))
        throw failure();
}

}  // namespace sheetreview
