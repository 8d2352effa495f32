/*
 * Searches upwards from the last number and returns the first one for which no .png, .bmp or .tif
 * sheet image exists.
 */
#include "recognisers/common/record_numbering.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "imagecore/file_exists.h"
#include "recognisers/common/record_files.h"

namespace recognisers {

namespace {

bool sheetImageExists(int recordNumber) {
    const std::string base = baseName(recordNumber);
    return FileExists(base + ".png") || FileExists(base + ".bmp") || FileExists(base + ".tif");
}

}  // namespace

int nextUnusedRecordNumber(int last) {
    // The bound is tested before the increment, so number cannot overflow: from 2147483646 it
    // still tries 2147483647, and then the loop ends in the throw.
    for (int number = std::max(last, 0); number < std::numeric_limits<int>::max();) {
        ++number;
        if (!sheetImageExists(number))
            return number;
    }
    throw std::overflow_error("No record number is left after " +
                              std::to_string(std::numeric_limits<int>::max()));
}

}  // namespace recognisers
