#pragma once

#include <string>

// Recognises the sheets 1 to the last record number of lastRecordNumber.txt
// and appends their records to records.txt. Returns the record number at
// which the walk stopped: the one after the last record number after a full
// walk, the sheet's own number when the number limit stopped it, 1 when there
// was no number to look up.
int sheetread(int answerCount, int numberLimit, const std::string& toolDir);
