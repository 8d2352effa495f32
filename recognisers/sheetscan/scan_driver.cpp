#include "scan_driver.h"

#include "file_exists.h"
#include "log_file.h"
#include "record_files.h"
#include "record_numbering.h"
#include "sheet_verdict.h"
#include "string_append.h"
#include "test_img.h"
#include "tool_runner.h"

#include <cstdio>

namespace {

constexpr unsigned bmpFileType = 19778;  // "BM"

// The sheet of the last transfer; the bitmap is released also when it is refused.
TestImg takeTransferredSheet() {
    struct Release {
        ~Release() {
            TWAIN_FreeNative(hDib);
            hDib = nullptr;
        }
    } release;
    return TestImg(hDib, TWAIN_DibSize(hDib));
}

// Opens the scanner; false when the pixel types were refused.
bool openScanner(HWND w, unsigned pixelTypes) {
    if (nState > 4)
        return true;
    if (!TWAIN_OpenSourceManager(w)) {
        TWAIN_ErrorBox("Unable to open Source Manager ()");
    } else if (!TWAIN_OpenDefaultSource()) {
        TWAIN_ReportLastError("Unable to open default Data Source.");
    } else if (!TWAIN_NegotiatePixelTypes(pixelTypes)) {
        TWAIN_ReportLastError("Failed to negotiate Pixel Type.");
        return false;
    }
    return true;
}

}  // namespace

int sheetscan(HWND window, unsigned pixelTypes, int answerCount, int numberLimit,
              const std::string& toolDir) {
    std::string runRecords;
    int n = 0;
    if (FileExists(recognisers::lastRecordNumberFile))
        n = recognisers::readLastRecordNumber();
    const HWND w = GetValidHwnd(window);
    if (!openScanner(w, pixelTypes))
        return 0;

    while (nState > 3) {
        if (n == 0) {
            TWAIN_WaitForNativeXfer(w);
        } else {
            TWAIN_WaitForXfer(w);
        }
        if (nState <= 4 || nState == 7 || hDib == nullptr)
            break;
        const TestImg sheet = takeTransferredSheet();
        std::remove(recognisers::scannedFile);  // never convert an earlier sheet's file
        sheet.writeBmp(recognisers::scannedFile, bmpFileType);
        n = nextUnusedRecordNumber(n);
        const std::string pngName = recognisers::baseName(n) + ".png";
        std::string prompt;
        recognisers::logAndShow(prompt << "Scan " << n << " completed. Extracting: ");
        recognisers::recogniseSheet(sheet, pngName, n, answerCount, runRecords);
        recognisers::runTool(toolDir, "bmp2png", {"-Q", "-O", pngName, recognisers::scannedFile});
        if (n >= numberLimit)
            break;
    }

    TWAIN_AbortAllPendingXfers();
    TWAIN_UnloadSourceManager();
    recognisers::appendRecords(runRecords);
    std::remove(recognisers::scannedFile);
    recognisers::writeLastRecordNumber(n);
    return n;
}
