/*
 * Builds the record in a local string and adds it to the run's records once the line is complete,
 * so a ScanException from extractFields leaves runRecords as it was and the caller can go on with
 * the next sheet.
 */
#include "recognisers/common/sheet_verdict.h"

#include "imagecore/scan_exception.h"
#include "imagecore/string_append.h"
#include "recognisers/common/log_file.h"
#include "recognition/test_img.h"

namespace recognisers {

void recogniseSheet(const TestImg& sheet, const std::string& imageName, int recordNumber,
                    int answerCount, std::string& runRecords) {
    try {
        std::string line;
        line << imageName << ";" << recordNumber << ";" << sheet.extractFields(answerCount) << "\n";
        runRecords += line;
        logAndShowLine(" success.");
    } catch (const ScanException& e) {
        std::string failure;
        logAndShowLine(failure << " FAILURE. " << e.what());
    }
}

}  // namespace recognisers
