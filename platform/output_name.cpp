/*
 * Classifies what stands at a path and decides from that whether an output may go there. The
 * decision uses lstat, so a link is judged as a link, and it holds only for the moment of the
 * call.
 */
#include "platform/output_name.h"

#include <sys/stat.h>

namespace platform {

EntryKind entryKindAt(const std::string& name) {
    struct stat status {};
    // Any failure counts as nothing, a missing directory included, so such a name is not refused
    // here.
    if (lstat(name.c_str(), &status) != 0)
        return EntryKind::nothing;
    switch (status.st_mode & S_IFMT) {
        case S_IFLNK:
            return EntryKind::symbolicLink;
        case S_IFCHR:
            return EntryKind::characterDevice;
        case S_IFBLK:
            return EntryKind::blockDevice;
        case S_IFIFO:
            return EntryKind::fifo;
        case S_IFDIR:
            return EntryKind::directory;
        case S_IFSOCK:
            return EntryKind::socket;
        // Types without a case above count as regular files and are accepted.
        default:
            return EntryKind::regularFile;
    }
}

const char* describe(EntryKind kind) {
    switch (kind) {
        case EntryKind::nothing:
            return "nothing";
        case EntryKind::regularFile:
            return "a regular file";
        case EntryKind::symbolicLink:
            return "a symbolic link";
        case EntryKind::characterDevice:
            return "a character device";
        case EntryKind::blockDevice:
            return "a block device";
        case EntryKind::fifo:
            return "a FIFO";
        case EntryKind::directory:
            return "a directory";
        case EntryKind::socket:
            return "a socket";
    }
    return "?";
}

std::optional<EntryKind> refusedOutputName(const std::string& name, LinkAtName link) {
    const EntryKind kind = entryKindAt(name);
    // A link gives no refusal under replace, but symbolicLink under refuse.
    if (kind == EntryKind::nothing || kind == EntryKind::regularFile ||
        (kind == EntryKind::symbolicLink && link == LinkAtName::replace))
        return std::nullopt;
    return kind;
}

}  // namespace platform
