/*
 * Walks the record numbers from 1 upwards, has each sheet's image loaded and hands it to the
 * recogniser. The record lines gather in one string that is appended to the records file after the
 * walk, so an exception on the way leaves that file as it was. A number without an image costs one
 * line of output and the walk goes on.
 */
#include "recognisers/sheetread/sheetread_driver.h"

#include <iostream>
#include <limits>

#include "imagecore/string_append.h"
#include "recognisers/common/log_file.h"
#include "recognisers/common/record_files.h"
#include "recognisers/common/sheet_verdict.h"
#include "recognisers/sheetwalk/sheet_loader.h"
#include "recognisers/sheetwalk/sheet_lookup.h"
#include "recognition/test_img.h"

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
void reportFailedConversion(const sheetwalk::FailedConversion& failure) {
    std::cerr << "sheetread: cannot convert " << failure.image << ": " << failure.message
              << std::endl;
}

}  // namespace

int sheetread(int answerCount, int numberLimit, const std::string& toolDir) {
    std::string runRecords;
    const int lastRecordNumber = sheetwalk::lastRecordNumberToWalk();
    sheetwalk::removeScratchLeftovers();
    int n = 1;
    while (n <= lastRecordNumber) {
        TestImg sheet;
        if (const auto shownName = sheetwalk::loadSheet(n, toolDir, sheet, recognisers::scannedFile,
                                                        reportFailedConversion)) {
            recognise(sheet, n, *shownName, answerCount, runRecords);
            // Tested only after a sheet was read: with a limit of 3, sheet 3 missing and sheet 4
            // present, the walk stops at 4 and returns 4.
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
    // Called with an empty string too, which still creates the records file.
    recognisers::appendRecords(runRecords);
    return n;
}
