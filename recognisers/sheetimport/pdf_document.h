// A PDF file opened by poppler from memory: the one owner of a poppler document and of the bytes
// it reads.
#pragma once

#include <memory>
#include <string>

#include "recognisers/sheetimport/file_in_memory.h"

class PDFDoc;

namespace sheetimport {

class PdfDocument {
  public:
    // Throws platform::UnreadableFile when the file cannot be read, std::runtime_error when it is
    // not a PDF with a page.
    explicit PdfDocument(const std::string& path);
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    PDFDoc& get() { return *document_; }

  private:
    // The whole file, read by the document: poppler reads a file through a buffer of 256 bytes,
    // one system call each, which cost a tenth of the time of a scanned page.
    FileInMemory contents_;
    std::unique_ptr<PDFDoc> document_;
};

}  // namespace sheetimport
