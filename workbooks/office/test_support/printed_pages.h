#pragma once
// Saved workbooks as they come out on paper: printed to PDF by a headless
// LibreOffice of their own (its convert mode, started with an argument vector)
// and read back with poppler's pdfinfo and pdftotext, readers that share
// nothing with the engine that wrote them. Texts are UTF-8.

#include <filesystem>
#include <string>
#include <vector>

namespace office::inspect {

// Prints every workbook to "<name>.pdf" in `directory`, with one run of the office.
void printToPdf(const std::vector<std::string>& workbooks, const std::filesystem::path& directory);

class PdfDocument {
  public:
    explicit PdfDocument(const std::filesystem::path& path);

    // pdfinfo's "Pages:".
    int pageCount() const { return pageCount_; }
    // pdfinfo's "Page size:" of every page, such as "595.304 x 841.89 pts (A4)".
    const std::vector<std::string>& pageSizes() const { return pageSizes_; }
    // The lines of each page as pdftotext -layout gives them.
    const std::vector<std::vector<std::string>>& pages() const { return pages_; }

  private:
    int pageCount_ = 0;
    std::vector<std::string> pageSizes_;
    std::vector<std::vector<std::string>> pages_;
};

}  // namespace office::inspect
