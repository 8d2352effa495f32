/*
 * Reads the whole file, hands its bytes to poppler and refuses a document that does not open or
 * has no page.
 */
#include "recognisers/sheetimport/pdf_document.h"

#include <PDFDoc.h>
#include <Stream.h>

#include <stdexcept>

#include "recognisers/sheetimport/pdf_library.h"

namespace sheetimport {

PdfDocument::PdfDocument(const std::string& path) : contents_(path) {
    setUpPdfLibrary();
    // The MemStream only points into contents_, which is declared before document_ and so is
    // destroyed after it.
    document_ = std::make_unique<PDFDoc>(new MemStream(
        contents_.data(), 0, static_cast<Goffset>(contents_.size()), Object(objNull)));
    if (!document_->isOk())
        throw std::runtime_error(path + " is not a PDF file that can be read");
    if (document_->getNumPages() <= 0)
        throw std::runtime_error(path + " has no page that can be read");
}

PdfDocument::~PdfDocument() = default;

}  // namespace sheetimport
