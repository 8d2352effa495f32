#pragma once
// An office engine in memory for the writers' tests: it records every cell
// operation, macro call and saved workbook, and can be told to fail.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "workbooks/office/office.h"

namespace testsupport {

struct FakeCell {
    office::CellValue value;
    std::string formula;
    std::string numberFormat;
    office::Locale formatLocale;
    bool centred = false;
    bool bold = false;
    bool italic = false;
    int colorIndex = 0;
    bool locked = true;
};

struct FakeSheet {
    std::map<std::string, FakeCell> cells;
    std::set<std::string> hiddenColumns;
    std::string leftFooter;
    std::set<std::string> fittedRows;  // the rows made as high as their texts

    const FakeCell& at(const std::string& name) const;
    bool has(const std::string& name) const { return cells.count(name) != 0; }
};

struct FakeOffice : office::Connector {
    std::unique_ptr<office::Application> connect() override;

    // Set to fail: connecting, writing this text into a cell, or saving this file.
    bool refuseConnection = false;
    std::string failingText;
    std::string failingFile;
    // How many characters the left part of a footer holds.
    std::size_t footerRoom = 60;

    std::vector<std::string> calls;          // "open", "add", "run macro(argument)", "close file"
    std::map<std::string, FakeSheet> saved;  // file name -> the sheet as saved
    std::vector<std::string> savedInOrder;   // file names, in saving order
};

}  // namespace testsupport
