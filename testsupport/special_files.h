// Directory entries that are not regular files, made inside a test's own directory: what a
// program must neither block on nor replace.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <ostream>

namespace testsupport {

enum class SpecialFile { characterDevice, blockDevice, fifo, directory, socket };

// "characterDevice", "blockDevice", "fifo", "directory", "socket".
const char* nameOf(SpecialFile kind);
inline void PrintTo(SpecialFile kind, std::ostream* os) {
    *os << nameOf(kind);
}

// Makes one at `path`. The device nodes carry the numbers of the null device (character) and of
// a major kept for local use that no driver takes (block), so that a program that writes to one
// by mistake harms nothing. False when the system does not allow it: device nodes need root.
bool makeSpecialFile(const std::filesystem::path& path, SpecialFile kind);

// A case of the tests of an output name taken by something that is no regular file.
struct SpecialAtOutput {
    const char* name;
    const char* output;  // the output's name, relative to the working directory
    SpecialFile kind;
    const char* described;  // as a refusal names it: "a character device"
};

inline void PrintTo(const SpecialAtOutput& c, std::ostream* os) {
    *os << c.described << " at " << c.output;
}

// What identifies an entry, as lstat sees it: equal before and after means left untouched.
struct EntryIdentity {
    mode_t type = 0;  // S_IFMT bits; 0 when nothing stands there
    ino_t inode = 0;
    dev_t device = 0;  // of a device node
    bool operator==(const EntryIdentity&) const = default;
};

EntryIdentity identityOf(const std::filesystem::path& path);

}  // namespace testsupport
