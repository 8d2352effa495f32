#include "sheet_verdict.h"

#include "log_file.h"
#include "test_img.h"

#include <scan_exception.h>
#include <string_append.h>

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
