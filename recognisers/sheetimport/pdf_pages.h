// The pages of a PDF file as pictures of sheets: a page that is one scanned image is that image
// at its own resolution; any other page is rendered at 300 dpi. A page past its budget (the size
// of its images and of their data, its drawing instructions, the work of drawing it) is refused.
#pragma once

#include <string>

#include "imagecore/euclidean_space.h"
#include "recognisers/sheetimport/page_streams.h"
#include "recognisers/sheetimport/pdf_document.h"

class OutputDev;

namespace sheetimport {

class PageBudget;

class PdfPages {
  public:
    // Throws std::runtime_error when the file is not a PDF that can be read.
    explicit PdfPages(const std::string& path) : document_(path), streams_(document_.get()) {}

    int count();
    // Page `index` (from 0), normalised to 1-bit 300 dpi; throws std::runtime_error with the
    // reason when it cannot be read or is refused.
    Space2d::Set page(int index);

  private:
    void countFormBytes(PageBudget& budget) const;
    void display(OutputDev& device, int number, double dpi, PageBudget& budget);
    Space2d::Set rendered(int number);

    PdfDocument document_;
    PageStreams streams_;
};

}  // namespace sheetimport
