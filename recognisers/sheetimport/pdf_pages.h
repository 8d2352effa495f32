// The pages of a PDF file as pictures of sheets: a page that is one scanned image is that image
// at its own resolution; any other page is rendered at 300 dpi.
#pragma once

#include <memory>
#include <string>

#include "imagecore/euclidean_space.h"
#include "recognisers/sheetimport/file_in_memory.h"

class PDFDoc;

namespace sheetimport {

class PdfPages {
  public:
    // Throws std::runtime_error when the file is not a PDF that can be read.
    explicit PdfPages(const std::string& path);
    ~PdfPages();
    PdfPages(const PdfPages&) = delete;
    PdfPages& operator=(const PdfPages&) = delete;

    int count() const;
    // Page `index` (from 0), normalised to 1-bit 300 dpi; throws std::runtime_error when it
    // cannot be read.
    Space2d::Set page(int index);

  private:
    std::string path_;
    // The whole file, read by the document: poppler reads a file through a buffer of 256 bytes,
    // one system call each, which cost a tenth of the time of a scanned page.
    FileInMemory contents_;
    std::unique_ptr<PDFDoc> document_;
};

}  // namespace sheetimport
