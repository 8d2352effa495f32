/*
 * Creates the non-regular entries that tests put in a program's way, and takes the lstat snapshot
 * that shows whether an entry was touched.
 */
#include "testsupport/special_files.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace testsupport {

namespace {

// Major 60 is kept for local and experimental use; nothing here registers it.
constexpr unsigned unusedBlockMajor = 60;

bool makeSocket(const std::filesystem::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = path.string();
    // The name must fit together with its terminating null: with the 108 bytes of sun_path on
    // Linux, 107 characters pass and 108 are refused.
    if (name.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // bind is what creates the entry. No listen follows, so a later connect to it is refused.
    const bool bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);  // the socket's entry stays
    return bound;
}

}  // namespace

const char* nameOf(SpecialFile kind) {
    switch (kind) {
        case SpecialFile::characterDevice:
            return "characterDevice";
        case SpecialFile::blockDevice:
            return "blockDevice";
        case SpecialFile::fifo:
            return "fifo";
        case SpecialFile::directory:
            return "directory";
        case SpecialFile::socket:
            return "socket";
    }
    // Reached only by a value that is none of the enumerators, since each case returns.
    return "?";
}

bool makeSpecialFile(const std::filesystem::path& path, SpecialFile kind) {
    switch (kind) {
        case SpecialFile::characterDevice:
            // The umask still applies to the mode: 0666 under umask 022 makes a node with 0644.
            return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
        case SpecialFile::blockDevice:
            return mknod(path.c_str(), S_IFBLK | 0600, makedev(unusedBlockMajor, 0)) == 0;
        case SpecialFile::fifo:
            return mkfifo(path.c_str(), 0644) == 0;
        case SpecialFile::directory:
            return mkdir(path.c_str(), 0755) == 0;
        case SpecialFile::socket:
            return makeSocket(path);
    }
    return false;
}

EntryIdentity identityOf(const std::filesystem::path& path) {
    struct stat status {};
    // lstat does not follow a symbolic link, so a link put in the entry's place changes the type.
    // Any failure, not just a missing entry, gives the all-zero identity.
    if (lstat(path.c_str(), &status) != 0)
        return {};
    return {status.st_mode & S_IFMT, status.st_ino, status.st_rdev};
}

}  // namespace testsupport
