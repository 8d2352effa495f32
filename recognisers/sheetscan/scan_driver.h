#pragma once

#include <string>

#include "recognisers/sheetscan/twain_sane.h"

// Scans sheets until the scanner's run ends: each sheet gets the next record
// number, is saved as scanned.bmp, recognised and copied to its PNG name with
// bmp2png from toolDir. Appends the records, stores the last record number
// and returns it (0 when the pixel types were refused). A PNG copy that was
// not made ends the scanning after its sheet; the run then ends as usual and
// throws std::runtime_error with the reason, as does a failed write of the
// records or of the state file. A stop signal (stop_signals.h) ends the
// scanning after the sheet in hand, with "Scanning stopped by SIGNAME".
int sheetscan(HWND window, unsigned pixelTypes, int answerCount, int numberLimit,
              const std::string& toolDir);
