// Poppler's process-wide set-up, and the faults it reports while a page is read.
#pragma once

namespace sheetimport {

// Sets up poppler once; what it reports goes unseen, but its faults are counted.
void setUpPdfLibrary();

// Errors reported since the last call (syntax errors, I/O, unimplemented features, internal
// errors; not the warnings of what poppler works around).
int takePdfFaults();

}  // namespace sheetimport
