// The numbered sheet images of a working directory, as both recognisers' walks find them.
#pragma once

#include <string>

namespace sheetwalk {

// The record number up to which the walk goes, from lastRecordNumber.txt. Throws the C string
// "File lastRecordNumber.txt missing!" when the file is missing (the entry protocol ends the
// run with status 3).
int lastRecordNumberToWalk();

// The image that the lookup order (bitmap, then PNG, then TIFF) takes for record number n, or
// the base name skanerNNNN when there is none.
std::string imageFound(int recordNumber);

// The record number whose image name this is (skaner + number text + .bmp, .png or .tif), or 0.
int numberOfImageName(const std::string& name);

}  // namespace sheetwalk
