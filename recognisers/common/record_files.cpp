#include "record_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace recognisers {
namespace {

std::runtime_error cannotWrite(const char* name) {
    return std::runtime_error(std::string("Cannot write ") + name);
}

// Writes the whole text and waits until it is on the disk; false when any of it failed.
bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return fsync(fd) == 0;
}

}  // namespace

void refuseLink(const std::string& name) {
    struct stat status {};
    if (lstat(name.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
        throw std::runtime_error("Cannot write " + name + ": it is a symbolic link");
    }
}

std::string numberText(int recordNumber) {
    std::string text = std::to_string(recordNumber);
    if (text.size() < 4) {
        text.insert(0, 4 - text.size(), '0');
    }
    return text;
}

std::string baseName(int recordNumber) {
    return "skaner" + numberText(recordNumber);
}

int readLastRecordNumber() {
    std::ifstream file(lastRecordNumberFile);
    int number = 0;
    if (!(file >> number)) {
        number = 0;
    }
    return number;
}

void writeLastRecordNumber(int recordNumber) {
    refuseLink(lastRecordNumberFile);
    const std::string temporary = std::string(lastRecordNumberFile) + ".new";
    std::remove(temporary.c_str());  // left by a run that was killed while writing
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        throw cannotWrite(lastRecordNumberFile);
    }
    const bool written = writeAll(fd, std::to_string(recordNumber) + "\n");
    if (close(fd) != 0 || !written || std::rename(temporary.c_str(), lastRecordNumberFile) != 0) {
        std::remove(temporary.c_str());
        throw cannotWrite(lastRecordNumberFile);
    }
}

void appendRecords(const std::string& records) {
    refuseLink(recordsFile);
    const int fd = open(recordsFile,
                        O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        throw cannotWrite(recordsFile);
    }
    struct stat before {};
    bool appended = fstat(fd, &before) == 0 && S_ISREG(before.st_mode);
    if (appended && !writeAll(fd, records)) {
        appended = false;
        if (ftruncate(fd, before.st_size) != 0) {
            close(fd);
            throw std::runtime_error(std::string("Cannot write ") + recordsFile +
                                     ", and a part of a record is left at its end");
        }
    }
    close(fd);
    if (!appended) {
        throw cannotWrite(recordsFile);
    }
}

}  // namespace recognisers
