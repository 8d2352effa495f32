// What may stand at the name of an output that a program writes: the one policy of every
// program's output names.
#pragma once

#include <optional>
#include <string>

namespace platform {

// What a replacement does when a symbolic link stands at the final name. Whatever else stands
// there that is not a regular file (a device, FIFO, directory or socket) is always refused.
enum class LinkAtName {
    replace,  // the link itself is replaced; what it points to is left alone
    refuse,   // nothing is written (a replacement fails at step refused)
};

// What stands at a name, as lstat sees it: a link is not followed.
enum class EntryKind {
    nothing,
    regularFile,
    symbolicLink,
    characterDevice,
    blockDevice,
    fifo,
    directory,
    socket,
};

EntryKind entryKindAt(const std::string& name);

// "a symbolic link", "a character device", "a block device", "a FIFO", "a directory",
// "a socket" (and "a regular file", "nothing").
const char* describe(EntryKind kind);

// What stands at `name` that an output may not replace under `link`: a symbolic link when links
// are refused; a device, FIFO, directory or socket always. Nothing when the output may be
// written there (nothing, a regular file, or a link to be replaced).
std::optional<EntryKind> refusedOutputName(const std::string& name, LinkAtName link);

}  // namespace platform
