/*
 * Reserves a hidden temporary file in the target's own directory, so that the rename stays within
 * one file system. The caller writes through temporaryName() and then calls commit(); if that is
 * not reached or fails, the destructor removes the file.
 */
#include "file_replacement.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "office.h"

namespace office {
namespace {

// The process's umask, read without changing it.
mode_t currentUmask() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("Umask:", 0) == 0)
            return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
    return 022;
}

}  // namespace

FileReplacement::FileReplacement(const std::string& finalName) : final_(finalName) {
    const std::filesystem::path path(finalName);
    std::string hidden = path.filename().string();
    hidden.insert(0, 1, '.');
    // For out/a.xls the pattern is out/.a.xls.XXXXXX; mkstemp overwrites the X characters in
    // place, so pattern then holds the real name.
    hidden.append(".XXXXXX");
    std::string pattern = (path.parent_path() / hidden).string();
    const int fd = mkstemp(pattern.data());
    if (fd < 0)
        throw Error("cannot write " + finalName + ": " + std::strerror(errno));
    // mkstemp creates the file with mode 0600; a umask of 022 turns this into 0644.
    fchmod(fd, 0666 & ~currentUmask());
    close(fd);
    temporary_ = pattern;
}

FileReplacement::~FileReplacement() {
    if (!committed_)
        std::remove(temporary_.c_str());
}

void FileReplacement::commit() {
    if (std::rename(temporary_.c_str(), final_.c_str()) != 0)
        throw Error("cannot write " + final_ + ": " + std::strerror(errno));
    committed_ = true;
}

}  // namespace office
