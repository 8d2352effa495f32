// Pages stored as the next numbered sheet images of the working directory, numbered as the
// scanner recogniser numbers them.
#pragma once

#include "imagecore/euclidean_space.h"

namespace sheetimport {

class PageStore {
  public:
    // Starts after the number in lastRecordNumber.txt (0 without the file).
    PageStore();

    // Writes the page as skanerNNNN.png under the next number that no sheet image carries,
    // never over an existing file, then stores that number in the state file. Returns it.
    // Throws std::runtime_error when the page or the state file cannot be written.
    int store(const Space2d::Set& page);

    int stored() const { return stored_; }
    int first() const { return first_; }
    int last() const { return last_; }

  private:
    int last_;
    int first_ = 0;
    int stored_ = 0;
};

}  // namespace sheetimport
