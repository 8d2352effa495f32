/*
 * Sets up poppler's global parameters once and counts the errors it reports in one process-wide
 * counter.
 */
#include "recognisers/sheetimport/pdf_library.h"

#include <Error.h>
#include <GlobalParams.h>

#include <memory>

namespace sheetimport {

namespace {

int faults = 0;

void countFault(ErrorCategory category, Goffset, const char*) {
    if (category == errSyntaxError || category == errIO || category == errUnimplemented ||
        category == errInternal)
        ++faults;
}

}  // namespace

void setUpPdfLibrary() {
    if (!globalParams) {
        globalParams = std::make_unique<GlobalParams>();
        setErrorCallback(countFault);
    }
}

// Taking the count clears it, so faults from earlier work must be taken before a page is judged by
// its own.
int takePdfFaults() {
    const int taken = faults;
    faults = 0;
    return taken;
}

}  // namespace sheetimport
