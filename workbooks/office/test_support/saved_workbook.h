#pragma once
// Reads a saved workbook back through the office engine, for tests.
// Texts are UTF-8.

#include <memory>
#include <string>

namespace office::inspect {

class SavedWorkbook {
  public:
    // Opens the file read-only in the engine listening on TABULIS_OFFICE_PIPE.
    explicit SavedWorkbook(const std::string& path);
    ~SavedWorkbook();
    SavedWorkbook(const SavedWorkbook&) = delete;
    SavedWorkbook& operator=(const SavedWorkbook&) = delete;

    // Cells of the sheet "Arkusz1" unless a sheet is given as "Sheet.A1".
    std::string formula(const std::string& cell) const;  // Excel English, empty for a constant
    std::string text(const std::string& cell) const;     // as displayed
    double number(const std::string& cell) const;
    bool isEmpty(const std::string& cell) const;
    std::string numberFormat(const std::string& cell) const;
    bool centred(const std::string& cell) const;
    bool bold(const std::string& cell) const;
    bool italic(const std::string& cell) const;
    int backColor(const std::string& cell) const;
    bool locked(const std::string& cell) const;
    bool hasBorders(const std::string& cell) const;  // a line on each of the four sides
    bool columnHidden(const std::string& cell) const;

    struct Document;

  private:
    std::unique_ptr<Document> document_;
};

}  // namespace office::inspect
