#include "sheetread_driver.h"

#include "log_file.h"
#include "record_files.h"
#include "sheet_loader.h"
#include "sheet_lookup.h"
#include "sheet_verdict.h"
#include "test_img.h"

#include <string_append.h>

#include <iostream>
#include <limits>

namespace {

// Reports and recognises one loaded sheet; its record line joins runRecords.
void recognise(const TestImg& sheet, int recordNumber, const std::string& shownName,
               int answerCount, std::string& runRecords) {
    std::string prompt;
    recognisers::logAndShow(prompt << "Completed reading image " << recordNumber << ":" << shownName
                                   << ".\n Extracting: ");
    recognisers::recogniseSheet(sheet, shownName, recordNumber, answerCount, runRecords);
}

// A sheet image that a converter failed on is skipped as a missing one; this
// line tells which it was and why.
void reportFailedConversion(const FailedConversion& failure) {
    std::cerr << "sheetread: cannot convert " << failure.image << ": " << failure.message
              << std::endl;
}

}  // namespace

int sheetread(int answerCount, int numberLimit, const std::string& toolDir) {
    std::string runRecords;
    const int lastRecordNumber = lastRecordNumberToWalk();
    int n = 1;
    while (n <= lastRecordNumber) {
        TestImg sheet;
        if (const auto shownName =
                loadSheet(n, toolDir, sheet, recognisers::scannedFile, reportFailedConversion)) {
            recognise(sheet, n, *shownName, answerCount, runRecords);
            if (n >= numberLimit) {
                break;
            }
        } else {
            std::string missing;
            std::cout << (missing << "Image " << n << " missing. Skipping\n");
        }
        if (n == std::numeric_limits<int>::max()) {
            break;  // no number follows
        }
        ++n;
    }
    recognisers::appendRecords(runRecords);
    return n;
}
