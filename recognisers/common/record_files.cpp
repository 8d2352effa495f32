#include "recognisers/common/record_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/file_replacement.h"
#include "platform/regular_file.h"
#include "recognisers/common/unreadable_state.h"

namespace recognisers {
namespace {

std::runtime_error cannotWrite(const char* name) {
    return std::runtime_error(std::string("Cannot write ") + name);
}

// Writes the whole text and waits until it is on the disk; false when any of it failed.
bool writeAll(int fd, std::string_view text) {
    // write may take fewer bytes than it is given, so each round drops what was written and goes
    // on with the rest. A call interrupted by a signal is repeated.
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

// True when the file is empty or its last byte is a line end.
bool endsWithLineEnd(int fd, off_t size) {
    char last = '\n';
    // The size is tested first, because an empty file would make the offset -1.
    return size == 0 || (pread(fd, &last, 1, size - 1) == 1 && last == '\n');
}

// The state file gave no number: a warning with the start of what it holds.
void warnOfUnreadableState(std::istream& file) {
    constexpr std::size_t shown = 40;
    std::string start(shown + 1, '\0');
    file.clear();
    file.seekg(0);
    file.read(start.data(), static_cast<std::streamsize>(start.size()));
    start.resize(static_cast<std::size_t>(file.gcount()));
    const bool more = start.size() > shown;
    start.resize(std::min(start.size(), shown));
    std::cerr << unreadableStateWarning(start, more) << std::endl;
}

}  // namespace

int openOutput(const char* name, int flags) {
    const platform::OpenedFile opened = platform::openRegularFile(name, flags | O_NOFOLLOW);
    if (opened.kind == platform::FileKind::link)
        throw std::runtime_error(std::string("Cannot write ") + name + ": it is a symbolic link");
    if (opened.kind == platform::FileKind::notRegular)
        throw std::runtime_error(std::string("Cannot write ") + name +
                                 ": it is not a regular file");
    // A failed open comes back as -1 and the caller decides: openLog returns quietly,
    // appendRecords throws.
    return opened.fd;
}

std::unique_ptr<std::istream> openInput(const char* name, const char* notRegular) {
    try {
        return platform::InputFile(name).stream();
    } catch (const platform::UnreadableFile& e) {
        if (e.notRegular())
            throw notRegular;
        return nullptr;
    }
}

std::string numberText(int recordNumber) {
    std::string text = std::to_string(recordNumber);
    // Without this check the unsigned 4 - text.size() would wrap around for five digits, as in
    // 12345.
    if (text.size() < 4) {
        text.insert(0, 4 - text.size(), '0');
    }
    return text;
}

std::string baseName(int recordNumber) {
    return "skaner" + numberText(recordNumber);
}

int readLastRecordNumber() {
    const auto file =
        openInput(lastRecordNumberFile, "File lastRecordNumber.txt is not a regular file!");
    int number = 0;
    if (file && !(*file >> number)) {
        warnOfUnreadableState(*file);
        number = 0;
    }
    return number;
}

std::unique_ptr<std::istream> openRecordsForReading() {
    auto file = openInput(recordsFile, "File records.txt is not a regular file!");
    if (!file) {
        return std::make_unique<std::istringstream>();
    }
    return file;
}

void writeLastRecordNumber(int recordNumber) {
    // Once a run in each directory: a sweep reads the whole directory, and a run writes the file
    // for every sheet.
    static std::set<std::pair<dev_t, ino_t>> swept;
    struct stat here {};
    if (stat(".", &here) != 0 || swept.emplace(here.st_dev, here.st_ino).second)
        platform::removeLeftoverTemporaries(lastRecordNumberFile);
    try {
        platform::FileReplacement file(lastRecordNumberFile, platform::LinkAtName::refuse);
        file.write(std::to_string(recordNumber) + "\n");
        file.commit();
    } catch (const platform::ReplacementError& e) {
        // "Cannot write NAME: it is a symbolic link"; whatever else stands there, "Cannot write
        // NAME" as for any other failure.
        if (e.step() == platform::ReplacementError::Step::refused &&
            e.refused() == platform::EntryKind::symbolicLink)
            throw std::runtime_error(e.what());
        throw cannotWrite(lastRecordNumberFile);
    }
}

void appendRecords(const std::string& records) {
    // Read access too: the last byte tells whether the file ends with a line end.
    const int fd = openOutput(recordsFile, O_RDWR | O_APPEND | O_CREAT);
    if (fd < 0) {
        throw cannotWrite(recordsFile);
    }
    struct stat before {};
    // Without the old length a failed append could not be undone, so when fstat fails nothing is
    // written.
    bool appended = fstat(fd, &before) == 0;
    std::string_view text = records;
    std::string onNewLine;
    // When the file ends in "a;1;x" and the records are "b;2;y\n", the text written is
    // "\nb;2;y\n". A run without records adds no line end.
    if (appended && !records.empty() && !endsWithLineEnd(fd, before.st_size)) {
        std::cerr << "Warning: " << recordsFile
                  << " ends without a line end (a record cut short earlier); this run's records "
                     "start on a new line\n";
        onNewLine = "\n" + records;
        text = onNewLine;
    }
    if (appended && !writeAll(fd, text)) {
        appended = false;
        // Cuts off everything behind the old length, so no other process may append between the
        // fstat and this call.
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
