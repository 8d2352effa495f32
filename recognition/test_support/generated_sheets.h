// Recognition of sheets drawn by sheetgen: the generated template set up in a directory of the
// test suite's own, sheets handed over as the scanner layer does, the log on log.txt.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "recognition/log_stream.h"
#include "recognition/test_support/test_support.h"
#include "testsupport/files.h"
#include "testsupport/temporary_directory.h"
#include "tools/sheetgen/image_writers.h"
#include "tools/sheetgen/sheet_drawing.h"

namespace recognition {

// The picture as the scanner layer hands it over: a packed bitmap, white listed first.
inline TestImg scanned(const sheetgen::BitRaster& raster) {
    const std::vector<unsigned char> block =
        packedDib(raster.width(), raster.height(), 1, 0x00FFFFFF, 0, raster.bytes());
    return TestImg(block.data(), block.size());
}

inline std::string recognise(const sheetgen::BitRaster& raster) {
    return scanned(raster).extractFields(250);
}

// The reading's corners lie on the paper's markers, lower-left first, wherever the distortion
// put them on the picture.
inline void expectCornersOfThePaper(const SheetReading& reading,
                                    const sheetgen::Distortion& distortion) {
    const sheetgen::Placement placement(distortion);
    const auto paperMarkers = sheetgen::markerCentres();
    for (std::size_t m = 0; m < paperMarkers.size(); ++m) {
        const sheetgen::Point at = placement.toScan(paperMarkers[m]);
        EXPECT_NEAR(reading.corners[m].x, at.x, 1) << "marker " << m;
        EXPECT_NEAR(reading.corners[m].y, at.y, 1) << "marker " << m;
    }
}

class GeneratedTemplateTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        workDir = new testsupport::TemporaryDirectory(testsupport::TemporaryDirectory::Enter::yes);
        sheetgen::writeBmp(sheetgen::drawTemplate(), "wzorzec.bmp");
        TestImg::fields.clear();
        TestImg::setup(300);
    }
    static void TearDownTestSuite() {
        delete workDir;
        workDir = nullptr;
    }
    void SetUp() override { out.open("log.txt"); }
    void TearDown() override {
        if (out.is_open())
            out.close();
    }
    static std::string log() {
        out.close();
        return testsupport::readFile("log.txt");
    }

    static inline testsupport::TemporaryDirectory* workDir = nullptr;
};

}  // namespace recognition
