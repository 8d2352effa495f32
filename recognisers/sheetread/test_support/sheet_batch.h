// A working directory of generated, distorted sheets (BMP unless told otherwise) with their
// template and state file, for the benchmarks of the programs that walk such a directory.
#pragma once

#include <filesystem>
#include <string>

#include "testsupport/temporary_directory.h"

class SheetBatch {
  public:
    // Draws the template and sheets skaner0001 up to `count`, with the file name extension
    // `extension` (.bmp, .png or .tif); removed with the object.
    explicit SheetBatch(int count, const std::string& extension = ".bmp");

    const std::filesystem::path& dir() const { return dir_.path(); }
    int count() const { return count_; }

  private:
    testsupport::TemporaryDirectory dir_;
    int count_;
};
