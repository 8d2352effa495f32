// The pages of a TIFF file as pictures of sheets, read in one pass: each page follows the one
// before it, without walking the file's chain of pages from its start again. libtiff's warnings
// while a page is decoded (a damaged CCITT code, data cut short) refuse the page.
#pragma once

#include <cstddef>
#include <string>

#include "imagecore/euclidean_space.h"
#include "platform/tiff_handle.h"
#include "recognisers/sheetimport/file_in_memory.h"

namespace sheetimport {

class TiffPages {
  public:
    // Throws platform::UnreadableFile when the file cannot be read, std::runtime_error when it is
    // no TIFF file with a page.
    explicit TiffPages(const std::string& path);

    int count() const { return count_; }
    // Page `index` (from 0), normalised to 1-bit 300 dpi; throws std::runtime_error with the
    // reason when it cannot be read. Pages asked for in order are read in one pass.
    Space2d::Set page(int index);

    // What libtiff reported about the handle: its first error, and while a page is decoded its
    // first warning too.
    struct Reports {
        bool decoding = false;
        std::string first;
    };
    // The file as libtiff reads it.
    struct Contents {
        const char* data;
        std::size_t size;
        std::size_t position;
    };

  private:
    void moveTo(int index);
    Space2d::Set decoded();

    FileInMemory file_;
    Contents contents_;
    Reports reports_;
    platform::TiffHandle tiff_;
    int count_ = 0;
    int current_ = 0;
};

}  // namespace sheetimport
