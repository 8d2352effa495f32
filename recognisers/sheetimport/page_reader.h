// The pages of one file a scanner wrote, in order: a PDF, a TIFF of any number of pages, or a
// single PNG, JPEG or BMP picture, each page as the 1-bit 300-dpi picture of a sheet.
#pragma once

#include <memory>
#include <string>

#include "imagecore/euclidean_space.h"

namespace sheetimport {

class PdfPages;
class TiffPages;

class PageReader {
  public:
    // Throws std::runtime_error when the file cannot be opened or is of no kind taken.
    explicit PageReader(const std::string& path);
    ~PageReader();
    PageReader(const PageReader&) = delete;
    PageReader& operator=(const PageReader&) = delete;

    int count() const { return count_; }
    // Page `index` (from 0); throws std::runtime_error when it cannot be read.
    Space2d::Set page(int index);

  private:
    std::string path_;
    std::unique_ptr<PdfPages> pdf_;    // for a PDF file
    std::unique_ptr<TiffPages> tiff_;  // for a TIFF file
    int count_ = 1;
};

}  // namespace sheetimport
