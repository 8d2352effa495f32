// A stdio stream owned by a handle: closed when the handle goes.
#pragma once

#include <cstdio>
#include <memory>

namespace platform {

struct StdioCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using StdioFile = std::unique_ptr<std::FILE, StdioCloser>;

// Closes the stream now; false when the close failed (errno tells why), as a write held back
// until then does.
inline bool closeStdioFile(StdioFile& file) {
    return std::fclose(file.release()) == 0;
}

}  // namespace platform
