/*
 * Writes the text unchanged to the temporary name that platform::replaceOutputFile hands to the
 * callback, and reports a failure by throwing out of it.
 */
#include "recognisers/scoring/output_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "platform/file_replacement.h"
#include "platform/stdio_file.h"

namespace scoring {

void replaceTextFile(const std::string& path, std::string_view text) {
    platform::replaceOutputFile(path, [&](const std::string& temporaryName) {
        platform::StdioFile out(std::fopen(temporaryName.c_str(), "wb"));
        if (!out)
            throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
        const bool written = std::fwrite(text.data(), 1, text.size(), out.get()) == text.size();
        // Kept before closing, which may overwrite errno. The close comes first in the condition
        // so that it runs even after a short write.
        const int error = errno;
        if (!platform::closeStdioFile(out) || !written)
            throw std::runtime_error("cannot write " + path + ": " +
                                     std::strerror(written ? errno : error));
    });
}

}  // namespace scoring
