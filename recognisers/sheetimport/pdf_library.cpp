#include "recognisers/sheetimport/pdf_library.h"

#include <Error.h>
#include <GlobalParams.h>

#include <algorithm>
#include <memory>

namespace sheetimport {

namespace {

// Enough to tell the fault; a message can quote bytes of the file at length.
constexpr std::size_t longestFault = 200;

bool faulted = false;
std::string firstFault;

void keepFault(ErrorCategory category, Goffset, const char* message) {
    if (faulted || !(category == errSyntaxError || category == errIO ||
                     category == errUnimplemented || category == errInternal))
        return;
    faulted = true;
    firstFault.assign(message != nullptr ? message : "");
    firstFault.resize(std::min(firstFault.size(), longestFault));
    // The text may quote the file's bytes, and it goes to a terminal.
    std::replace_if(
        firstFault.begin(), firstFault.end(), [](char c) { return c < ' ' || c > '~'; }, '?');
    if (firstFault.empty())
        firstFault = "an error without a message";
}

}  // namespace

void setUpPdfLibrary() {
    if (!globalParams) {
        globalParams = std::make_unique<GlobalParams>();
        setErrorCallback(keepFault);
    }
}

bool pdfFaulted() {
    return faulted;
}

std::string takePdfFault() {
    std::string taken;
    taken.swap(firstFault);
    faulted = false;
    return taken;
}

}  // namespace sheetimport
