#include "recognisers/sheetscan/scan_driver.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "imagecore/bmp.h"
#include "imagecore/file_exists.h"
#include "imagecore/string_append.h"
#include "platform/file_replacement.h"
#include "recognisers/common/log_file.h"
#include "recognisers/common/record_files.h"
#include "recognisers/common/record_numbering.h"
#include "recognisers/common/sheet_verdict.h"
#include "recognisers/common/tool_runner.h"
#include "recognisers/sheetscan/stop_signals.h"
#include "recognition/test_img.h"

namespace {

// The sheet of the last transfer; the bitmap is released also when it is refused.
TestImg takeTransferredSheet() {
    struct Release {
        ~Release() {
            TWAIN_FreeNative(hDib);
            hDib = nullptr;
        }
    } release;
    return TestImg(hDib, scanning::TWAIN_DibSize(hDib));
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

// Makes the PNG copy of scanned.bmp with bmp2png; returns why it was not
// made, or nothing when it was.
std::optional<std::string> copyFailure(const std::string& toolDir, const std::string& pngName) {
    try {
        platform::checkOutputName(pngName, platform::LinkAtName::refuse);
        const int status = recognisers::runTool(toolDir, "bmp2png",
                                                {"-Q", "-O", pngName, recognisers::scannedFile});
        if (status < 0)
            return "bmp2png was ended by a signal";
        if (status != 0)
            return "bmp2png ended with status " + std::to_string(status);
        if (!std::filesystem::is_regular_file(pngName))
            return std::string("bmp2png wrote no file");
        return std::nullopt;
    } catch (const std::runtime_error& e) {
        return e.what();
    }
}

// The end of a run: records appended, scanned.bmp deleted, the last record
// number stored. Each step is taken also when an earlier one failed; all
// failures, those of the run first, are then thrown together.
void endRun(const std::string& runRecords, int n, std::string failures) {
    const auto attempt = [&failures](auto step) {
        try {
            step();
        } catch (const std::runtime_error& e) {
            failures += (failures.empty() ? "" : "; ") + std::string(e.what());
        }
    };
    attempt([&] { recognisers::appendRecords(runRecords); });
    std::remove(recognisers::scannedFile);
    attempt([&] { recognisers::writeLastRecordNumber(n); });
    if (!failures.empty())
        throw std::runtime_error(failures);
}

}  // namespace

int sheetscan(HWND window, unsigned pixelTypes, int answerCount, int numberLimit,
              const std::string& toolDir) {
    std::string runRecords;
    std::string failure;
    int n = 0;
    if (FileExists(recognisers::lastRecordNumberFile))
        n = recognisers::readLastRecordNumber();
    const HWND w = GetValidHwnd(window);
    if (!openScanner(w, pixelTypes))
        return 0;

    while (nState > 3 && scanning::stopSignal() == 0) {
        if (n == 0) {
            TWAIN_WaitForNativeXfer(w);
        } else {
            TWAIN_WaitForXfer(w);
        }
        if (nState <= 4 || nState == 7 || hDib == nullptr)
            break;
        const TestImg sheet = takeTransferredSheet();
        std::remove(recognisers::scannedFile);  // never convert an earlier sheet's file
        sheet.writeBmp(recognisers::scannedFile, BmpHeader<uint32_t, 2>::bitmapType);
        n = recognisers::nextUnusedRecordNumber(n);
        const std::string pngName = recognisers::baseName(n) + ".png";
        std::string prompt;
        recognisers::logAndShow(prompt << "Scan " << n << " completed. Extracting: ");
        recognisers::recogniseSheet(sheet, pngName, n, answerCount, runRecords);
        if (const auto reason = copyFailure(toolDir, pngName)) {
            failure = "The PNG copy " + pngName + " was not made: " + *reason;
            break;
        }
        if (n >= numberLimit)
            break;
    }

    if (const int signal = scanning::stopSignal()) {
        std::string stopped;
        recognisers::logAndShowLine(stopped << "Scanning stopped by SIG" << sigabbrev_np(signal));
    }
    TWAIN_AbortAllPendingXfers();
    TWAIN_UnloadSourceManager();
    endRun(runRecords, n, failure);
    return n;
}
