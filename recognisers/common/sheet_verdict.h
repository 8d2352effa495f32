#pragma once

#include <string>

class TestImg;

namespace recognisers {

// Recognises one sheet: on success its record line (image name, record number,
// recognition result) joins runRecords and " success." is logged and shown;
// a sheet that cannot be aligned gets " FAILURE. " and the reason, and no record.
void recogniseSheet(const TestImg& sheet, const std::string& imageName, int recordNumber,
                    int answerCount, std::string& runRecords);

}  // namespace recognisers
