/*
 * Runs small Python scripts as child processes and turns what they print into cells or plain
 * strings. The constructor reads the whole listing into the map at once, so later lookups start no
 * process and don't see changes made to the file afterwards. A script that exits with a nonzero
 * status becomes an exception carrying its error output.
 */
#include "workbooks/office/test_support/xlrd_sheet.h"

#include <sstream>
#include <stdexcept>
#include <vector>

#include "testsupport/program_run.h"

namespace office::inspect {

namespace {

// A backslash followed by t or n becomes a tab or newline, before any other character it is
// dropped, and a lone one at the end stays.
std::string unescaped(const std::string& text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char next = text[++i];
            plain += next == 't' ? '\t' : next == 'n' ? '\n' : next;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

// An empty last field is not returned, since getline finds nothing after the final tab; empty
// fields in between are kept.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> parts;
    std::stringstream stream(line);
    for (std::string part; std::getline(stream, part, '\t');)
        parts.push_back(part);
    return parts;
}

// What one of the python3-xlrd scripts prints about the file.
std::string scriptOutput(const char* script, const std::string& path) {
    const testsupport::ProgramResult output =
        testsupport::runProgram("/usr/bin/python3", {script, path});
    if (output.status != 0)
        throw std::runtime_error("xlrd cannot read " + path + ": " + output.err);
    return output.out;
}

}  // namespace

XlrdSheet::XlrdSheet(const std::string& path, const std::string& sheet) {
    const testsupport::ProgramResult listing =
        testsupport::runProgram("/usr/bin/python3", {XLS_CELLS_SCRIPT, path, sheet});
    if (listing.status != 0)
        throw std::runtime_error("xlrd cannot read " + path + ": " + listing.err);
    std::stringstream lines(listing.out);
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string> parts = fields(line);
        if (parts.size() != 5)
            throw std::runtime_error("unexpected xlrd listing line: " + line);
        // Unescaping comes after the split, so a tab inside a text can't shift the fields.
        cells_[parts[0]] =
            XlsCell{parts[1], unescaped(parts[2]), unescaped(parts[3]), parts[4] == "1"};
    }
}

XlsCell XlrdSheet::cell(const std::string& name) const {
    const auto found = cells_.find(name);
    // A name missing from the listing gives a default cell of type "empty", not an error.
    return found == cells_.end() ? XlsCell{} : found->second;
}

std::string workbookStreamDigest(const std::string& path) {
    return scriptOutput(WORKBOOK_STREAM_SCRIPT, path);
}

std::string firstSheetFooter(const std::string& path) {
    return scriptOutput(XLS_FOOTER_SCRIPT, path);
}

}  // namespace office::inspect
