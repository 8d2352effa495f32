// Poppler's process-wide set-up, and the faults it reports while a page is read.
#pragma once

#include <string>

namespace sheetimport {

// Sets up poppler once; what it reports goes unseen, but its faults are kept.
void setUpPdfLibrary();

// The first error reported since the last call (syntax errors, I/O, unimplemented features,
// internal errors; not the warnings of what poppler works around), its unprintable characters as
// '?'; empty when there was none.
std::string takePdfFault();

// True when an error has been reported since the last takePdfFault.
bool pdfFaulted();

}  // namespace sheetimport
