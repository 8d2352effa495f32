/*
 * Counts up from the last record number, with negatives taken as 0, until no .png, .bmp or .tif
 * image has that number.
 */
#include "record_numbering.h"

#include "file_exists.h"
#include "record_files.h"

#include <algorithm>

namespace {

bool sheetImageExists(int recordNumber) {
  const std::string base = recognisers::baseName(recordNumber);
  return FileExists(base + ".png") || FileExists(base + ".bmp") || FileExists(base + ".tif");
}

}  // namespace

int nextUnusedRecordNumber(int last) {
  int number = std::max(last, 0) + 1;
  while (sheetImageExists(number)) ++number;
  return number;
}
