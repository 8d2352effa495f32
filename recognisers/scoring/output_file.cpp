#include "recognisers/scoring/output_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "platform/file_replacement.h"

namespace scoring {

void replaceTextFile(const std::string& path, std::string_view text) {
    platform::replaceOutputFile(path, [&](const std::string& temporaryName) {
        FILE* out = std::fopen(temporaryName.c_str(), "wb");
        if (out == nullptr)
            throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
        const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
        const int error = errno;
        if (std::fclose(out) != 0 || !written)
            throw std::runtime_error("cannot write " + path + ": " + std::strerror(error));
    });
}

}  // namespace scoring
