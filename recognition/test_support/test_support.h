// Helpers of the recognition tests: measures without a template, a working directory of
// the test's own, and small drawings on images.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "imagecore/test_support/test_images.h"
#include "recognition/sheet_reading.h"
#include "recognition/test_img.h"
#include "testsupport/temporary_directory.h"

namespace recognition {

// Sets the class-wide measures and the field grid for dpi: setup() in a directory without
// a template, which stops right after them.
inline void setMeasures(int dpi) {
    const testsupport::TemporaryDirectory empty(testsupport::TemporaryDirectory::Enter::yes);
    try {
        TestImg::setup(dpi);
    } catch (const std::string&) {
    }
}

// Finds the four corner markers of the sheet, sorted, and reports as announceSurvey does; throws
// ScanException for a sheet that cannot be aligned. markerImage gets the pixels of the accepted
// markers, and only those.
inline void extractMarkers(const TestImg& sheet, Space2d::Set& markerImage,
                           std::vector<Pair>& markers) {
    markerImage.clearAll();
    const MarkerSurvey survey = sheet.surveyMarkers(&markerImage);
    markers.insert(markers.end(), survey.markers.begin(), survey.markers.end());
    announceSurvey(survey);
}

inline TestImg emptyImage(int width, int rows) {
    return TestImg(imagecore::makeGrid(width, rows), true);
}

inline TestImg emptyField() {
    return TestImg(TestImg::fldSpaceCR, true);
}

// Sets the pixels of the rectangle [x0, x0 + w) x [y0, y0 + h).
inline void fillRect(Space2d::Set& image, int x0, int y0, int w, int h) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            image.insert(image.space().pointAt(x, y));
}

// Sets the pixels whose city-block distance d from (cx, cy) has inner < d <= outer
// (inner -1 gives a solid diamond).
inline void fillDiamond(Space2d::Set& image, int cx, int cy, int outer, int inner) {
    for (int dy = -outer; dy <= outer; ++dy)
        for (int dx = -outer; dx <= outer; ++dx) {
            const int d = std::abs(dx) + std::abs(dy);
            if (d > inner && d <= outer)
                image.insert(image.space().pointAt(cx + dx, cy + dy));
        }
}

// Number of pixels of the diamond of radius r (city-block distance at most r).
inline int diamondArea(int r) {
    return 2 * r * r + 2 * r + 1;
}

// Writes the low `bytes` bytes of value at offset, little-endian.
inline void putLittleEndian(std::vector<unsigned char>& block, std::size_t offset, uint32_t value,
                            int bytes) {
    for (int i = 0; i < bytes; ++i)
        block[offset + i] = static_cast<unsigned char>(value >> (8 * i));
}

// A packed bitmap block: 40-byte info header, the two colour entries, then `rows` as given.
inline std::vector<unsigned char> packedDib(int width, int height, int bitCount, uint32_t colour0,
                                            uint32_t colour1,
                                            const std::vector<unsigned char>& rows) {
    std::vector<unsigned char> block(48 + rows.size(), 0);
    putLittleEndian(block, 0, 40, 4);
    putLittleEndian(block, 4, static_cast<uint32_t>(width), 4);
    putLittleEndian(block, 8, static_cast<uint32_t>(height), 4);
    putLittleEndian(block, 12, 1, 2);
    putLittleEndian(block, 14, static_cast<uint32_t>(bitCount), 2);
    putLittleEndian(block, 40, colour0, 4);
    putLittleEndian(block, 44, colour1, 4);
    std::copy(rows.begin(), rows.end(), block.begin() + 48);
    return block;
}

}  // namespace recognition
