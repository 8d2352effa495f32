#include "recognisers/sheetimport/page_store.h"

#include <stdexcept>
#include <string>

#include "converters/png_image.h"
#include "imagecore/file_exists.h"
#include "platform/file_replacement.h"
#include "recognisers/common/record_files.h"
#include "recognisers/common/record_numbering.h"

namespace sheetimport {

namespace {

// What the temporary files of the pages are named after: ".sheetimport.XXXXXX" beside the sheet
// images, locked while their run lives and swept by the next run when it was killed.
constexpr const char* pageTemporaries = "sheetimport";

}  // namespace

PageStore::PageStore()
    : last_(FileExists(recognisers::lastRecordNumberFile) ? recognisers::readLastRecordNumber()
                                                          : 0) {
    platform::removeLeftoverTemporaries(pageTemporaries);
}

int PageStore::store(const Space2d::Set& page) {
    int number = last_;
    try {
        platform::FileReplacement written(pageTemporaries);
        converters::writePng(page, written.temporaryName());
        // Never over an existing file: a name taken meanwhile moves the page on.
        do {
            number = recognisers::nextUnusedRecordNumber(number);
        } while (!written.commitAsNew(recognisers::baseName(number) + ".png"));
    } catch (const platform::ReplacementError& e) {
        if (e.step() == platform::ReplacementError::Step::create)
            throw std::runtime_error("Cannot write a page here: " + e.reason());
        throw std::runtime_error("Cannot write " + e.finalName() + ": " + e.reason());
    }
    last_ = number;
    if (stored_++ == 0)
        first_ = number;
    recognisers::writeLastRecordNumber(number);
    return number;
}

}  // namespace sheetimport
