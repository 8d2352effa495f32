/*
 * Works out the pages of a run, with numbers, caption and student for each, and the sheet map rows
 * that go beside them. planForms picks one of three builders by the numbering option. The two
 * coded builders read the sheet maps in the output file's directory, get a first serial from
 * firstSerial and count up from it, adding a page and its map row together so that both lists stay
 * in step. The third builder takes its numbers from givenNumbers and leaves the map unset.
 */
#include "recognisers/sheetform/form_run.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "recognisers/sheetform/issued_serials.h"
#include "recognisers/sheetform/protocol_students.h"

namespace sheetform {
namespace {

namespace fs = std::filesystem;
using scoring::SheetCode;

std::string caption(const FormWording& wording, SheetCode code) {
    return sheetCaption(wording, code.serial, scoring::variantLetter(code.variant));
}

// The variant of the question paper the student holds: that of their sheets in the maps, or, when
// no map names them, what a run for the whole protocol gives them.
int variantOf(const std::string& album, int position, int variants,
              const std::vector<IssuedSheet>& issued, const Warn& warn) {
    // Points into `issued`, which the caller keeps alive for the whole call.
    const IssuedSheet* first = nullptr;
    for (const IssuedSheet& sheet : issued) {
        if (sheet.album != album)
            continue;
        // A student may have several sheets as long as the variant agrees. Comparing with the
        // first one is enough, since every sheet passed so far had that same variant.
        if (first && sheet.code.variant != first->code.variant)
            throw std::invalid_argument(
                "the student of album number " + album + " has a sheet of variant " +
                scoring::variantLetter(first->code.variant) + " in " + first->map +
                " and one of variant " + scoring::variantLetter(sheet.code.variant) + " in " +
                sheet.map);
        first = first ? first : &sheet;
    }
    if (first)
        return first->code.variant;
    // The same rule as a run for the whole protocol: with 3 variants, position 4 gives 4 % 3 = 1.
    const int variant = position % variants;
    warn(std::string("warning: no sheet map beside the forms names the student of album number ") +
         album + ": variant " + scoring::variantLetter(variant) +
         ", by the student's place in the protocol");
    return variant;
}

// The students to print, each with their place in the grade sheet's order.
std::vector<std::pair<scoring::Student, int>> chosenStudents(const Options& options,
                                                             const Warn& warn) {
    const std::vector<scoring::Student> all = protocolStudents(*options.students, warn);
    std::vector<std::pair<scoring::Student, int>> chosen;
    // The place is the index in the whole list, not among the chosen. The third student keeps
    // place 2 even when printed alone, so variantOf can work out what a full run would give them.
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!options.only || all[i].album == *options.only)
            chosen.emplace_back(all[i], static_cast<int>(i));
    }
    if (chosen.empty())
        throw std::invalid_argument(*options.students + " has no student of album number " +
                                    *options.only);
    return chosen;
}

FormRun studentForms(const Options& options, const FormWording& wording, const Warn& warn) {
    FormRun run;
    run.kind = FormKind::perStudent;
    const auto chosen = chosenStudents(options, warn);
    checkPageCount(chosen.size());
    // A bare file name has an empty parent path; made absolute first, it yields the current
    // directory.
    const auto issued = issuedSheets(fs::absolute(options.file).parent_path());
    // The count passed here must equal the number of serials used below, because firstSerial
    // checks exactly that range.
    int serial = firstSerial(options.serialFrom, static_cast<int>(chosen.size()), issued, warn);
    run.map.emplace();
    for (const auto& [student, position] : chosen) {
        // A single reprint has to match the question paper the student already holds, so the maps
        // are asked first. A full run deals the variants out by place: with 3 variants, places 0
        // to 4 get 0, 1, 2, 0, 1.
        const int variant = options.only
                                ? variantOf(student.album, position, options.variants, issued, warn)
                                : position % options.variants;
        const SheetCode code{serial++, variant};
        run.pages.push_back({scoring::encodeSheetCode(code), caption(wording, code), student});
        run.map->push_back({code, student});
    }
    return run;
}

FormRun serialForms(const Options& options, const FormWording& wording, const Warn& warn) {
    FormRun run;
    checkPageCount(options.pageCount);
    const auto issued = issuedSheets(fs::absolute(options.file).parent_path());
    const int first = firstSerial(options.serialFrom, options.pageCount, issued, warn);
    run.map.emplace();
    for (int page = 0; page < options.pageCount; ++page) {
        // With a first serial of 41 and 2 variants, three pages get the codes (41, 0), (42, 1) and
        // (43, 0).
        const SheetCode code{first + page, page % options.variants};
        run.pages.push_back({scoring::encodeSheetCode(code), caption(wording, code), {}});
        run.map->push_back({code, {}});
    }
    return run;
}

FormRun givenForms(const Options& options, const FormWording& wording) {
    FormRun run;
    // Under `none` the caption is left empty, while the page still carries the numbers from
    // givenNumbers.
    const bool shown = options.numbers == Options::Numbers::given;
    for (const SheetNumbers& numbers : givenNumbers(options))
        run.pages.push_back({numbers, shown ? numbersCaption(wording, numbers) : "", {}});
    return run;
}

}  // namespace

FormRun planForms(const Options& options, const FormWording& wording, const Warn& warn) {
    switch (options.numbers) {
        case Options::Numbers::students:
            return studentForms(options, wording, warn);
        case Options::Numbers::serial:
            return serialForms(options, wording, warn);
        // Both values share the return after the switch. Without a default label, a compiler can
        // warn when Numbers gains a value that is not handled here.
        case Options::Numbers::none:
        case Options::Numbers::given:
            break;
    }
    return givenForms(options, wording);
}

}  // namespace sheetform
