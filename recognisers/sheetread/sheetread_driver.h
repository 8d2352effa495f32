#pragma once

#include <string>

// Recognises the sheets 1 to the last record number of lastRecordNumber.txt
// and appends their records to records.txt. Returns the record number at
// which the walk stopped: the last one looked up (1 when there was none).
int sheetread(int answerCount, int numberLimit, const std::string& toolDir);
