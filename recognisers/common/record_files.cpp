#include "record_files.h"

#include <fstream>
#include <stdexcept>
#include <string_view>

namespace recognisers {
namespace {

void finishWriting(std::ofstream& file, std::string_view name) {
    file.close();
    if (!file) {
        throw std::runtime_error("Cannot write " + std::string(name));
    }
}

}  // namespace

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
    std::ofstream file(lastRecordNumberFile, std::ios::out | std::ios::trunc);
    file << recordNumber << '\n';
    finishWriting(file, lastRecordNumberFile);
}

void appendRecords(const std::string& records) {
    std::ofstream file(recordsFile, std::ios::out | std::ios::app);
    file << records;
    finishWriting(file, recordsFile);
}

}  // namespace recognisers
