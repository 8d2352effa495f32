/*
 * Draws the prepared forms into 1-bit rasters in memory, reads them with TestImg and throws when
 * the reading is not what was meant to be printed. The whole blank form is read first: that sets
 * the class-wide template and gives the field positions and verdicts all pages start from. Each
 * page is then drawn over a copy of the blank number block, and only its number fields are read
 * again. The order is fixed: measures, template, then pages.
 */
#include "recognisers/sheetform/form_self_check.h"

#include <stdexcept>
#include <string>

#include "recognisers/scoring/records.h"
#include "recognisers/sheetform/form_raster.h"
#include "recognisers/sheetform/form_wording.h"
#include "recognisers/sheetform/mark_likeness.h"
#include "recognisers/sheetform/print_weights.h"
#include "recognition/recognition_result.h"
#include "recognition/test_img.h"
#include "sheetgeometry/sheet_geometry.h"

namespace sheetform {
namespace {

namespace geo = sheetgeometry;

// The field-table entries of the four numbers' marks (the rest are placeholders and answers).
bool isNumberEntry(int entry) {
    // Entries 0 to 17 and from 272 up. checkPage also skips those among them that have no verdict
    // in the blank reading.
    return entry < 18 || entry > 271;
}

// The part of the page each page's own marks are judged on: the number block's cut-outs and its
// frame, with the caption.
constexpr int blockLeft = 200;
// With the sizes below, the block covers page pixels x 200 to 2399 and y 2560 to 2959, y counted
// upwards.
constexpr int blockBottom = 2560;
constexpr int blockWidth = 2200;
constexpr int blockHeight = 400;

TestImg asSheet(const FormRaster& raster) {
    TestImg image;
    Space2d::Set set = raster.toSet();
    image.swap(set);
    return image;
}

// Being noreturn, it lets callers carry on after a check as if the checked condition held.
[[noreturn]] void refuse(const std::string& what) {
    throw std::invalid_argument("the form could not be read back as printed: " + what);
}

// The four numbers of a recognition result, as the scoring reads them from its record line.
SheetNumbers recordNumbers(const std::string& result) {
    // readRecords takes whole record lines, so the bare result gets a made-up name, a page number
    // and a line end. Any count but one record is a program error, hence logic_error rather than a
    // refusal of the form.
    const scoring::Records records = scoring::readRecords("page;1;" + result + "\n", "");
    if (records.sheets.size() != 1)
        throw std::logic_error("the recognition result \"" + result + "\" is no record");
    return records.sheets.front().numbers;
}

// The blank form as the template and as a sheet; returns its reading's verdicts, all 0.
recognition::SheetReading readBlank(const FormArtwork& artwork) {
    const FormRaster blank = FormRaster::wholePage();
    artwork.drawBlank(blank.context());
    blank.checkDrawn();
    const TestImg sheet = asSheet(blank);
    try {
        // Must precede readSheet, which reads against this template. Its runtime_error is turned
        // into the invalid_argument that callers expect for a form that cannot be used.
        TestImg::setupFromTemplate(geo::dpi, sheet);
    } catch (const std::runtime_error& e) {
        refuse(std::string("the blank form is refused as a template (") + e.what() + ")");
    }
    recognition::SheetReading reading = sheet.readSheet();
    if (reading.refused())
        refuse("the blank form is refused as a sheet (" + reading.survey.refusal->text + ")");
    for (const int verdict : reading.verdicts()) {
        if (verdict != 0)
            refuse("a field of the blank form reads as marked");
    }
    return reading;
}

void checkPage(const FormArtwork& artwork, const FormRaster& blankBlock, FormRaster& block,
               const recognition::SheetReading& blank, const PreparedPage& page, int number) {
    // Wipes the marks and texts of the page before, which would otherwise be read as this page's.
    block.copyPixels(blankBlock);
    artwork.drawPage(block.context(), page);
    block.checkDrawn();
    const std::string name = "page " + std::to_string(number);
    const TestImg sheet = asSheet(block);
    // The block's offset is passed along because the sheet's own pixels count from the block's
    // corner, not the page's.
    if (const auto mark = firstMarkLike(sheet, block.x0(), block.y0(), Surveys::sheet))
        refuse(name + " holds what a sheet's survey takes for " + *mark);
    // Starts from the blank form's verdicts, all 0, so the entries outside the number block stay
    // empty without being read.
    std::vector<int> verdicts = blank.verdicts();
    for (int entry = 0; entry < static_cast<int>(verdicts.size()); ++entry) {
        const recognition::FieldReading& field = blank.fields[entry];
        // Field positions come from the whole-page reading and are shifted into the block: a field
        // at (500, 2700) is read at (300, 140).
        if (isNumberEntry(entry) && field.verdict)
            verdicts[entry] = sheet.extractField(entry, field.x - block.x0(), field.y - block.y0());
    }
    // Goes through the result text and the scoring's own parser, so the numbers compared are those
    // the scoring would get.
    const SheetNumbers read =
        recordNumbers(recognition::recognitionResult(verdicts, recognition::answerPositions));
    if (read != page.content.numbers)
        refuse(name + " reads as " + numbersInDigits(read) + " instead of " +
               numbersInDigits(page.content.numbers));
}

}  // namespace

void checkFormsReadBack(const FormArtwork& artwork, const std::vector<PreparedPage>& pages) {
    useRecognitionMeasures();
    const recognition::SheetReading blank = readBlank(artwork);
    // Drawn once and then only copied from; `block` is the one raster that every page reuses.
    const FormRaster blankBlock(blockLeft, blockBottom, blockWidth, blockHeight);
    artwork.drawBlank(blankBlock.context());
    FormRaster block(blockLeft, blockBottom, blockWidth, blockHeight);
    for (std::size_t p = 0; p < pages.size(); ++p)
        checkPage(artwork, blankBlock, block, blank, pages[p], static_cast<int>(p) + 1);
}

}  // namespace sheetform
