// What the fuzz targets of the page reader do with a file: read its first pages, each to its
// last word, so that the sanitizers see them; only the reader's own errors may come out.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>

#include "imagecore/fuzz/read_every_word.h"
#include "recognisers/sheetimport/page_reader.h"

namespace sheetimport {

inline void readFirstPages(const std::string& path) {
    try {
        PageReader reader(path);
        for (int index = 0; index < std::min(reader.count(), 3); ++index) {
            try {
                imagecore::readEveryWord(reader.page(index));
            } catch (const std::runtime_error&) {
            }
        }
    } catch (const std::runtime_error&) {
    }
}

}  // namespace sheetimport
