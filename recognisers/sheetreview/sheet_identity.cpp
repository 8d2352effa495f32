/*
 * Turns a row's four numbers into the texts people know a sheet by. The identity is filled in
 * steps that stop early: the numbers are written first, the code only if they decode, and the
 * student only if there is a map to look in.
 */
#include "recognisers/sheetreview/sheet_identity.h"

#include "imagecore/string_append.h"
#include "recognisers/scoring/sheet_code.h"

namespace sheetreview {

namespace {

std::string codeText(scoring::SheetCode code, Language language) {
    if (language == Language::polish)
        return scoring::sheetCodeText(code);
    std::string text;
    // Appends to a plain std::string; the operator comes from string_append.h, not from the
    // standard library.
    text << "Sheet no. " << code.serial << ", variant " << scoring::variantLetter(code.variant);
    return text;
}

}  // namespace

std::string studentText(const scoring::Student& student) {
    return student.surname + " " + student.firstName + " (" + student.album + ")";
}

SheetIdentity sheetIdentity(const SheetRow& row, const scoring::SheetMap& map, Language language) {
    SheetIdentity identity;
    identity.numbers << row.numbers[0] << "; " << row.numbers[1] << "; " << row.numbers[2] << "; "
                     << row.numbers[3];
    const auto code = scoring::decodeSheetCode(row.numbers);
    if (!code)
        return identity;
    identity.code = codeText(*code, language);
    if (map.empty())
        return identity;
    // A code the map lacks is said in words, so an empty student means no valid code or no map.
    if (const scoring::MappedSheet* page = map.find(*code))
        identity.student = studentText(page->sheet.student);
    else
        identity.student = in(language, {"nie ma jej w mapie kart", "not in the sheet map"});
    return identity;
}

}  // namespace sheetreview
