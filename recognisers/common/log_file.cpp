#include "recognisers/common/log_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <iostream>
#include <stdexcept>
#include <string>

#include "recognisers/common/record_files.h"
#include "recognition/log_stream.h"

namespace recognisers {

void openLog() {
    const int fd = openOutput(logFile, O_WRONLY | O_CREAT);
    if (fd < 0) {
        return;  // `out` stays closed: requireLogWritable reports it
    }
    // The stream reopens the very file checked above, through its descriptor.
    out.open("/proc/self/fd/" + std::to_string(fd), std::ios::out | std::ios::trunc);
    close(fd);
}

void logAndShow(const std::string& text) {
    out << text;
    std::cout << text;
}

void logAndShowLine(const std::string& text) {
    out << text << std::endl;
    std::cout << text << std::endl;
}

void requireLogWritable() {
    out.flush();
    if (!out.is_open() || !out) {
        throw std::runtime_error(std::string("Cannot write ") + logFile);
    }
}

}  // namespace recognisers
