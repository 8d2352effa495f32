// A working directory of generated, distorted BMP sheets with their template and state file,
// for the benchmarks of the programs that walk such a directory.
#pragma once

#include <filesystem>

#include "temporary_directory.h"

class SheetBatch {
  public:
    // Draws the template and sheets skaner0001.bmp up to `count`; removed with the object.
    explicit SheetBatch(int count);

    const std::filesystem::path& dir() const { return dir_.path(); }
    int count() const { return count_; }

  private:
    testsupport::TemporaryDirectory dir_;
    int count_;
};
