// The kit against SANE's own test and pnm backends, from a private configuration.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "recognisers/sheetscan/test_support/sane_sandbox.h"
#include "recognisers/sheetscan/twain_sane.h"
#include "tools/bmp2pbm/pbm_file.h"
#include "tools/sheetgen/bit_raster.h"
#include "tools/sheetgen/image_writers.h"

namespace scanning {

namespace {

// SANE reads its configuration directory once per process, so all cases share one.
SaneSandbox* sandbox = nullptr;

// GoogleTest runs SetUp before the first test and TearDown after the last, so the one sandbox
// outlives the cases that write files into it.
class SaneEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        // With standard input at /dev/null no test has a terminal, wherever the run was started;
        // the flatbed case below counts on that to get one sheet and then the end.
        if (std::freopen("/dev/null", "r", stdin) == nullptr)
            FAIL() << "cannot detach standard input";
        sandbox = new SaneSandbox;
        setenv("SANE_CONFIG_DIR", sandbox->configDir().c_str(), 1);
    }
    void TearDown() override { delete sandbox; }
};

// Initialised before main runs, so the environment is registered in time for RUN_ALL_TESTS;
// GoogleTest owns the object and deletes it.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new SaneEnvironment);

// Reads four bytes as a little-endian number: 0x23 0x2E 0 0 gives 0x2E23, which is 11811. The top
// byte is widened to unsigned before its shift because a value from 0x80 up would not fit an int.
std::uint32_t u32(const unsigned char* at) {
    return static_cast<std::uint32_t>(at[0] | at[1] << 8 | at[2] << 16 |
                                      static_cast<std::uint32_t>(at[3]) << 24);
}

// Opens the device with the given options and the kit's log on `log`, as the scanner program does.
class KitRun : public ::testing::Test {
  protected:
    // Runs after a failed assertion too, so the next test does not inherit an open source. The
    // pointer is cleared because log is a member of this fixture and dies with it.
    void TearDown() override {
        TWAIN_UnloadSourceManager();
        messageLog = nullptr;
    }

    // The kit takes the device and its options from the environment, so both are set before its
    // first call here. A failed ASSERT leaves only this helper, not the test that called it.
    void openDevice(const char* device, const std::string& options) {
        setenv("SHEETSCAN_DEVICE", device, 1);
        setenv("SHEETSCAN_OPTIONS", options.c_str(), 1);
        messageLog = &log;
        TWAIN_SelectImageSource(nullptr);
        ASSERT_NE(TWAIN_OpenSourceManager(GetValidHwnd(nullptr)), 0);
        ASSERT_EQ(nState, 3);
    }

    void openAndNegotiate(const char* device, const std::string& options) {
        openDevice(device, options);
        ASSERT_NE(TWAIN_OpenDefaultSource(), 0);
        ASSERT_EQ(nState, 4);
        ASSERT_NE(TWAIN_NegotiatePixelTypes(TWPT_BW_MASK), 0);
    }

    // Takes one sheet; returns its bitmap (empty when none came).
    std::vector<unsigned char> takeSheet() {
        if (TWAIN_WaitForNativeXfer(GetValidHwnd(nullptr)) == nullptr)
            return {};
        // The bytes are copied out before TWAIN_FreeNative, after which neither the bitmap nor its
        // size may be read.
        const auto* dib = static_cast<const unsigned char*>(hDib);
        std::vector<unsigned char> copy(dib, dib + TWAIN_DibSize(hDib));
        TWAIN_FreeNative(hDib);
        return copy;
    }

    std::ostringstream log;
};

// The raster is written as a BMP and converted to the PBM that the pnm backend reads. Both files
// are named after `name`, so sheets needed together need different names.
std::filesystem::path writeSheetFile(const sheetgen::BitRaster& raster, const std::string& name) {
    const auto bmp = sandbox->dir() / (name + ".bmp");
    const auto pbm = sandbox->dir() / (name + ".pbm");
    sheetgen::writeBmp(raster, bmp.string());
    bmp2pbm::convertBmpToPbm(bmp, pbm);
    return pbm;
}

TEST_F(KitRun, PnmSheetArrivesAsBottomUpLineArtBitmap) {
    // 10 x 3 pixels, bottom row first: pixels 0 and 9; pixel 1; pixel 0.
    sheetgen::BitRaster raster(10, 3);
    raster.set(0, 0);
    raster.set(9, 0);
    raster.set(1, 1);
    raster.set(0, 2);
    openAndNegotiate("pnm:0", "filename=" + writeSheetFile(raster, "pattern").string());

    const std::vector<unsigned char> dib = takeSheet();
    // 40 bytes of header, 8 of palette and 3 rows of 4: ten pixels take 2 bytes, padded to 4.
    ASSERT_EQ(dib.size(), 60u);
    EXPECT_EQ(nState, 5);
    EXPECT_EQ(u32(&dib[0]), 40u);
    EXPECT_EQ(u32(&dib[4]), 10u);
    EXPECT_EQ(u32(&dib[8]), 3u);
    EXPECT_EQ(dib[14], 1);
    EXPECT_EQ(u32(&dib[24]), 11811u);  // 300 dpi
    // Palette entry 0 is white and entry 1 black, so a set bit is a black pixel.
    EXPECT_EQ(std::vector<unsigned char>(dib.begin() + 40, dib.begin() + 48),
              (std::vector<unsigned char>{255, 255, 255, 0, 0, 0, 0, 0}));
    // Pixel 9 is the second bit of the second byte, hence 0x40 there; the last two bytes of each
    // row are padding.
    EXPECT_EQ(std::vector<unsigned char>(dib.begin() + 48, dib.end()),
              (std::vector<unsigned char>{0x80, 0x40, 0, 0, 0x40, 0x00, 0, 0, 0x80, 0x00, 0, 0}));
    EXPECT_EQ(std::vector<unsigned char>(dib.begin() + 48, dib.end()), raster.bytes());

    // Without a terminal a flatbed gives one sheet, then the source closes.
    EXPECT_EQ(TWAIN_WaitForNativeXfer(GetValidHwnd(nullptr)), nullptr);
    EXPECT_EQ(nState, 4);
    TWAIN_AbortAllPendingXfers();
    TWAIN_UnloadSourceManager();
    EXPECT_EQ(nState, 1);
    EXPECT_EQ(log.str(), "");
}

TEST_F(KitRun, FeederGivesTenLineArtSheetsThenEndsTheRun) {
    openAndNegotiate("test:0", "source=Automatic Document Feeder;test-picture=Solid black");
    // 80 x 100 mm at 300 dpi: 944 x 1181 pixels, rows of 118 bytes padded to 120.
    const std::size_t size = 48 + 120 * 1181;
    for (int sheet = 1; sheet <= 10; ++sheet) {
        const std::vector<unsigned char> dib = takeSheet();
        ASSERT_EQ(dib.size(), size) << "sheet " << sheet;
        EXPECT_EQ(u32(&dib[4]), 944u);
        EXPECT_EQ(u32(&dib[8]), 1181u);
        EXPECT_EQ(dib[14], 1);
        // Rows are stored bottom first, so the last one in memory is the top of the page. Its 944
        // pixels fill 118 bytes exactly, which leaves no partly used byte before the padding.
        const unsigned char* lastRow = &dib[48 + 120 * 1180];
        EXPECT_EQ(lastRow[0], 0xFF);    // black is set
        EXPECT_EQ(lastRow[117], 0xFF);  // pixels 936 to 943
        EXPECT_EQ(lastRow[118], 0x00);  // padding
        EXPECT_EQ(nState, 5);
    }
    // The eleventh request finds the feeder empty, which ends the run without an image or a
    // message box.
    EXPECT_EQ(TWAIN_WaitForXfer(GetValidHwnd(nullptr)), 0);
    EXPECT_EQ(hDib, nullptr);
    EXPECT_EQ(nState, 4);
    EXPECT_EQ(log.str(), "");
}

// The device scans the operator's 8-bit grey; the kit hands the page over as 1-bit.
TEST_F(KitRun, GreySettingOfTheOperatorIsScannedAndHandedOverAsOneBit) {
    openAndNegotiate("test:0", "depth=8;br-x=10;br-y=10");
    // 10 x 10 mm: 118 x 118 pixels, rows of 16 bytes.
    const std::vector<unsigned char> dib = takeSheet();
    // 118 pixels take 15 bytes, padded to 16; at 8 bits a row would take 120, so the size alone
    // shows the reduction.
    ASSERT_EQ(dib.size(), 40u + 8 + 16 * 118);
    EXPECT_EQ(dib[14], 1);
    EXPECT_EQ(u32(&dib[32]), 2u);
}

// A jam or an I/O error shows a box and leaves the kit in state 7, whereas SANE_STATUS_NO_DOCS
// counts as the ordinary end of the run: state 4 and no box.
TEST_F(KitRun, DeviceErrorsEndTheWait) {
    const auto pbm = writeSheetFile(sheetgen::BitRaster(8, 8), "white");
    struct Case {
        const char* device;
        std::string options;
        int state;
        const char* box;
    };
    const Case cases[] = {
        {"test:0", "read-return-value=SANE_STATUS_JAMMED", 7,
         "TWAIN Error: Scanning failed: Document feeder jammed\n"},
        {"test:0", "read-return-value=SANE_STATUS_IO_ERROR", 7,
         "TWAIN Error: Scanning failed: Error during device I/O\n"},
        {"test:0", "read-return-value=SANE_STATUS_NO_DOCS", 4, ""},
        {"pnm:0", "status-jammed=yes;filename=" + pbm.string(), 7,
         "TWAIN Error: Scanning failed: Document feeder jammed\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        log.str("");
        openAndNegotiate(c.device, c.options);
        testing::internal::CaptureStderr();
        EXPECT_EQ(TWAIN_WaitForXfer(GetValidHwnd(nullptr)), 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.box);
        EXPECT_EQ(log.str(), c.box);
        EXPECT_EQ(hDib, nullptr);
        EXPECT_EQ(nState, c.state);
        // Takes a failed transfer from state 7 back to 5 and leaves state 4 as it is.
        TWAIN_AbortAllPendingXfers();
        EXPECT_EQ(nState, c.state == 7 ? 5 : 4);
        TWAIN_UnloadSourceManager();
        EXPECT_EQ(nState, 1);
    }
}

TEST_F(KitRun, SourceThatCannotBeOpenedIsReportedWithItsReason) {
    struct Case {
        const char* device;
        const char* options;
        const char* report;
        const char* cancelSeconds = "";  // SHEETSCAN_CANCEL_SECONDS; empty: unset
    };
    const Case cases[] = {
        {"nosuch:0", "",
         "Unable to open default Data Source.\nThe scanner \"nosuch:0\" cannot be opened: Invalid "
         "argument. scanimage -L lists the scanners SANE finds; SHEETSCAN_DEVICE=NAME chooses one "
         "of them.\n"},
        {"test:0", "colour=blue",
         "Unable to open default Data Source.\nThe scanner has no option \"colour\".\n"},
        {"test:0", "resolution=high",
         "Unable to open default Data Source.\nThe scanner option \"resolution\" does not accept "
         "\"high\": expected a number\n"},
        {"test:0", "depth",
         "Unable to open default Data Source.\nSHEETSCAN_OPTIONS: \"depth\" is not of the form "
         "name=value.\n"},
        {"test:0", "",
         "Unable to open default Data Source.\nSHEETSCAN_CANCEL_SECONDS: \"0.5\" is not a whole "
         "number of seconds from 1.\n",
         "0.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        log.str("");
        setenv("SHEETSCAN_CANCEL_SECONDS", c.cancelSeconds, 1);
        // Even an unknown device gets through this step, as the device and its options are first
        // tried by TWAIN_OpenDefaultSource; a failure there therefore leaves state 3.
        openDevice(c.device, c.options);
        EXPECT_EQ(TWAIN_OpenDefaultSource(), 0);
        // Removed at once, so that the tests after this one do not open their source with it.
        unsetenv("SHEETSCAN_CANCEL_SECONDS");
        EXPECT_EQ(nState, 3);
        testing::internal::CaptureStderr();
        TWAIN_ReportLastError("Unable to open default Data Source.");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.report);
        EXPECT_EQ(log.str(), c.report);
        TWAIN_UnloadSourceManager();
    }
}

TEST_F(KitRun, OnlyBlackAndWhiteCanBeNegotiated) {
    // The negotiation is done by hand here, since openAndNegotiate asserts that it succeeds; the
    // mask below lacks the TWPT_BW_MASK bit.
    openDevice("test:0", "");
    ASSERT_NE(TWAIN_OpenDefaultSource(), 0);
    EXPECT_EQ(TWAIN_NegotiatePixelTypes(1u << 1), 0);
    testing::internal::CaptureStderr();
    TWAIN_ReportLastError("Failed to negotiate Pixel Type.");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Failed to negotiate Pixel Type.\nOnly black and white images can be requested.\n");
}

}  // namespace

}  // namespace scanning
