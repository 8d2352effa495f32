#include "log_file.h"

#include "log_stream.h"
#include "record_files.h"

#include <iostream>
#include <stdexcept>

namespace recognisers {

void openLog() {
    out.open(logFile, std::ios::out | std::ios::trunc);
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
