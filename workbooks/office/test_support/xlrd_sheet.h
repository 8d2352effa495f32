#pragma once
// A sheet of a saved .xls file as python3-xlrd reads it: a reader that shares
// nothing with the office engine that wrote the file. Texts are UTF-8.

#include <map>
#include <string>

namespace office::inspect {

struct XlsCell {
    std::string type = "empty";  // empty, text, number, date, boolean or error
    std::string value;           // the text, or the number as Python writes it (1.0)
    std::string format;          // the number format code
    bool formula = false;        // a formula stands there; value is its cached result
    bool operator==(const XlsCell&) const = default;
};

class XlrdSheet {
  public:
    explicit XlrdSheet(const std::string& path, const std::string& sheet = "Arkusz1");

    XlsCell cell(const std::string& name) const;
    const std::map<std::string, XlsCell>& cells() const { return cells_; }

  private:
    std::map<std::string, XlsCell> cells_;
};

// The size and SHA-256 of the Workbook stream of an .xls file (its content without the document
// properties, which hold the time of saving), as python3-xlrd's compound-document reader gives it.
std::string workbookStreamDigest(const std::string& path);

// The page footer of the first worksheet as the file keeps it, such as
// "&LProtokol&CStrona &P z &N&RPodpis" (UTF-8); empty when it has none.
std::string firstSheetFooter(const std::string& path);

}  // namespace office::inspect
