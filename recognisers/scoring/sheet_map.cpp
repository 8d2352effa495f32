/*
 * Writes and reads the text that assigns coded sheets to students, and collects such maps for
 * lookup by code or album number. `readSheetMap` splits the text into lines, has `MapReader` check
 * each one, and compares it with the lines before it; the first fault ends the reading with an
 * `InputError` that names file and line. `SheetMap::add` then joins the pages of several files and
 * applies looser rules for repeats than a single file has.
 */
#include "recognisers/scoring/sheet_map.h"

#include <charconv>
#include <map>
#include <optional>
#include <stdexcept>

#include "recognisers/scoring/delimited_fields.h"
#include "recognisers/scoring/input_text.h"

namespace scoring {
namespace {

// Five numbers, then album number, surname and first name.
constexpr std::size_t fieldCount = 8;
// In the order of the columns, as `codeOf` picks the name for its message by field index. The
// student's three fields are not numbers and need no name here.
constexpr const char* fieldNames[] = {"A", "B", "C", "D", "wariant"};

// Unique as long as the variant is below `variantCount`: serial 7 with variant 1 gives 7 * 8 + 1 =
// 57.
int codeKey(SheetCode code) {
    return code.serial * variantCount + code.variant;
}

std::string numbersText(const SheetNumbers& n) {
    return std::to_string(n[0]) + ";" + std::to_string(n[1]) + ";" + std::to_string(n[2]) + ";" +
           std::to_string(n[3]);
}

// Checks one line at a time and keeps nothing between lines, so repeats across lines are left to
// `readSheetMap`.
class MapReader {
  public:
    explicit MapReader(const std::string& file) : file_(file) {}

    MappedSheet page(const TextLine& line) const {
        const auto fields = splitFields(line.text);
        if (!fields)
            fail(line, {"niezamknięty cudzysłów albo znak po cudzysłowie zamykającym",
                        "a quotation mark not closed, or a character after the closing one"});
        if (fields->size() != fieldCount) {
            const std::string count = std::to_string(fields->size());
            const std::string header = std::string(sheetMapHeader) + ")";
            fail(line,
                 {count + " pól zamiast 8 (" + header, count + " fields instead of 8 (" + header});
        }
        // Tested before `codeOf` runs, whose messages quote the text of a field.
        if (!isUtf8(line.text))
            fail(line, notUtf8());
        // Fields 5, 6 and 7 are album, surname and first name, in the order in which
        // `formatSheetMap` writes them.
        MappedSheet page{{codeOf(line, *fields), {(*fields)[5], (*fields)[6], (*fields)[7]}},
                         file_,
                         line.number};
        // The album number identifies the student in the duplicate check and in `findStudent`, so
        // it may not be blank.
        if (trimmed(page.sheet.student.album).empty())
            fail(line, {"brak numeru albumu", "no album number"});
        return page;
    }

    // `[[noreturn]]` tells the compiler that nothing runs after a failed check, so the callers go
    // on to use `*fields`, `*value` and `*code` without an else branch.
    [[noreturn]] void fail(const TextLine& line, const Wording& problem) const {
        throw InputError(file_, line.number, problem);
    }

  private:
    SheetCode codeOf(const TextLine& line, const std::vector<std::string>& fields) const {
        int values[5];
        for (int i = 0; i < 5; ++i) {
            const auto value = wholeNumber(trimmed(fields[i]));
            if (!value)
                fail(line, {std::string("pole ") + fieldNames[i] + " nie jest liczbą: „" +
                                fields[i] + "”",
                            std::string("the field ") + fieldNames[i] + " is no number: “" +
                                fields[i] + "”"});
            // Spaces around a number are accepted, since the field is trimmed before it is
            // converted.
            values[i] = *value;
        }
        const SheetNumbers numbers{values[0], values[1], values[2], values[3]};
        const auto code = decodeSheetCode(numbers);
        if (!code)
            fail(line, {"liczby " + numbersText(numbers) +
                            " nie są kodem żadnej karty (nie zgadza się liczba kontrolna B)",
                        "the numbers " + numbersText(numbers) +
                            " are the code of no sheet (the check number B does not match)"});
        // The variant is in the line twice, as the number C and in its own column. A line with C =
        // 1 and variant 2 is refused, as neither value can be preferred.
        if (values[4] != code->variant)
            fail(line, {"wariant " + std::to_string(values[4]) +
                            " różni się od liczby C = " + std::to_string(code->variant),
                        "the variant " + std::to_string(values[4]) +
                            " differs from the number C = " + std::to_string(code->variant)});
        return *code;
    }

    // A reference, so the file name must outlive the reader.
    const std::string& file_;
};

}  // namespace

// The header comes first because `readSheetMap` demands it. A code out of range makes
// `encodeSheetCode` throw, and no text is returned.
std::string formatSheetMap(const std::vector<StudentSheet>& pages) {
    std::string text(sheetMapHeader);
    text += '\n';
    for (const StudentSheet& page : pages) {
        const SheetNumbers numbers = encodeSheetCode(page.code);
        // Serial 1 with variant 0 starts its line with "1;0;0;0;0;", the last 0 being the variant
        // column.
        text += numbersText(numbers) + ";" + std::to_string(page.code.variant) + ";";
        // Names can hold a semicolon or a quotation mark, which digits cannot, so the student's
        // fields go through `appendField`.
        appendField(text, page.student.album);
        text += ';';
        appendField(text, page.student.surname);
        text += ';';
        appendField(text, page.student.firstName);
        text += '\n';
    }
    return text;
}

std::vector<MappedSheet> readSheetMap(std::string_view text, const std::string& file) {
    const std::vector<TextLine> lines = splitLines(text);
    const MapReader reader(file);
    if (lines.empty() || lines.front().text != sheetMapHeader)
        reader.fail(lines.empty() ? TextLine{1, {}} : lines.front(),
                    {"pierwszy wiersz musi brzmieć „" + std::string(sheetMapHeader) + "”",
                     "the first line must read “" + std::string(sheetMapHeader) + "”"});
    std::vector<MappedSheet> pages;
    // Both maps point into `lines`, which stays unchanged until the function returns, and so can
    // tell on which line an album number or code first appeared.
    std::map<std::string, const TextLine*> albums;
    std::map<int, const TextLine*> codes;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (trimmed(lines[i].text).empty())
            continue;
        MappedSheet page = reader.page(lines[i]);
        // `emplace` leaves an existing entry alone, so on a repeat the iterator leads to the
        // earlier line that the message names.
        const auto [album, newAlbum] = albums.emplace(page.sheet.student.album, &lines[i]);
        if (!newAlbum)
            reader.fail(
                lines[i],
                {"numer albumu " + page.sheet.student.album + " ma już kartę w wierszu " +
                     std::to_string(album->second->number),
                 "the album number " + page.sheet.student.album + " already has a sheet on line " +
                     std::to_string(album->second->number)});
        const auto [code, newCode] = codes.emplace(codeKey(page.sheet.code), &lines[i]);
        if (!newCode)
            reader.fail(
                lines[i],
                {"te same liczby są już w wierszu " + std::to_string(code->second->number),
                 "the same numbers are already on line " + std::to_string(code->second->number)});
        // Moved last, because the messages above still read the page.
        pages.push_back(std::move(page));
    }
    // Reached when nothing but blank lines follows the header.
    if (pages.empty())
        reader.fail(lines.front(), {"mapa nie ma żadnej karty", "the map has no sheet"});
    return pages;
}

std::vector<MappedSheet> readSheetMapFile(const std::string& path) {
    // The path also serves as the file name in errors.
    return readSheetMap(readInputFile(path), path);
}

void SheetMap::add(const std::vector<MappedSheet>& pages) {
    for (const MappedSheet& page : pages) {
        const int key = codeKey(page.sheet.code);
        if (const auto known = byCode_.find(key); known != byCode_.end()) {
            // The same code for the same student is skipped, so adding a map twice changes
            // nothing. For another student it is a conflict, and pages added before the throw stay
            // in the map.
            if (known->second->sheet.student.album == page.sheet.student.album)
                continue;
            const MappedSheet& other = *known->second;
            const std::string line = std::to_string(other.line);
            throw InputError(page.file, page.line,
                             {"te same liczby ma w " + other.file + ", wiersz " + line +
                                  " student " + other.sheet.student.album,
                              "the same numbers belong in " + other.file + ", line " + line +
                                  " to the student " + other.sheet.student.album});
        }
        // The lookups keep the address of this element, so `pages_` must be a container whose
        // elements stay in place as it grows.
        const MappedSheet& kept = pages_.emplace_back(page);
        byCode_.emplace(key, &kept);
        // A student can have sheets with different codes from several maps. Each code can be
        // found, but the album number keeps the sheet added first, and the student is listed once.
        if (byAlbum_.emplace(kept.sheet.student.album, &kept).second)
            students_.push_back(&kept);
    }
}

const MappedSheet* SheetMap::find(SheetCode code) const {
    // The key comes from the same `codeKey` as in `add`; an unknown code gives a null pointer that
    // the caller has to test.
    const auto found = byCode_.find(codeKey(code));
    return found == byCode_.end() ? nullptr : found->second;
}

const MappedSheet* SheetMap::findStudent(std::string_view album) const {
    // The view is copied into a string for the lookup. For a student with several sheets the
    // result is the first one added.
    const auto found = byAlbum_.find(std::string(album));
    return found == byAlbum_.end() ? nullptr : found->second;
}

}  // namespace scoring
