/*
 * Words the doubts about a sheet in Polish or English: what is in doubt, why a sheet was not read,
 * and what to do next. Each public function switches on a kind and joins fixed phrases with
 * details from the doubt or the row. The advice also depends on where it is shown, since a static
 * page has to send the reader to the served one. The functions keep no state and can be called in
 * any order.
 */
#include "recognisers/sheetreview/doubt_text.h"

#include "imagecore/string_append.h"
#include "recognisers/sheetreview/sheet_doubts.h"

namespace sheetreview {

namespace {

// Opening shared by the doubts about one question; question 12 gives "question 12: ", with the
// space the caller's text relies on.
std::string question(const Doubt& doubt, Language language) {
    return in(language, {"pytanie ", "question "}) + std::to_string(doubt.question) + ": ";
}

// Exactly one sheet takes the singular: {9} gives "sheet 9" and {9, 14} gives "sheets 9, 14".
std::string sheetList(const std::vector<int>& sheets, Language language) {
    std::string text = sheets.size() == 1 ? in(language, {"karta ", "sheet "})
                                          : in(language, {"karty ", "sheets "});
    for (std::size_t i = 0; i < sheets.size(); ++i)
        text << (i == 0 ? "" : ", ") << sheets[i];
    return text;
}

// Second half of a sentence, full stop included. It starts in lower case, so the text before it
// has to end with a comma and a space.
std::string keyInHere(Language language, Where where) {
    return where == Where::servedPage
               ? in(language, {"albo wpisz jej odpowiedzi tutaj.", "or key in its answers here."})
               : in(language, {"albo wpisz jej odpowiedzi na stronie „sheetreview --serve”.",
                               "or key in its answers on the page of “sheetreview --serve”."});
}

// Only the place, without a full stop, because nextStep either closes the sentence after it or
// goes on with a semicolon.
std::string decideHere(Language language, Where where) {
    return where == Where::servedPage ? in(language, {"tutaj", "here"})
                                      : in(language, {"na stronie „sheetreview --serve”",
                                                      "on the page of “sheetreview --serve”"});
}

}  // namespace

// Tests the bits from A upwards, so letters come out in alphabetical order: options 10 (binary
// 01010) has bits 1 and 3 set and gives "B, D". Bits from optionsPerQuestion upwards are ignored.
// The cast to char is needed because 'A' + o is an int and would not be appended as a letter.
std::string optionLetters(OptionBits options) {
    std::string text;
    for (int o = 0; o < optionsPerQuestion; ++o)
        if (options & (1u << o))
            text << (text.empty() ? "" : ", ") << static_cast<char>('A' + o);
    return text.empty() ? "-" : text;
}

std::string doubtText(const Doubt& doubt, Language language) {
    // Worked out for every kind, though only the ambiguous, double and beyond-the-exam cases use
    // it; a doubt without options gives "-" here.
    const std::string options = optionLetters(doubt.options);
    switch (doubt.kind) {
        case DoubtKind::refused:
            return in(language, {"karta odrzucona", "sheet refused"});
        case DoubtKind::unreadable:
            return in(language, {"obraz nieczytelny", "image unreadable"});
        case DoubtKind::ambiguousAnswer:
            return question(doubt, language) + options +
                   in(language, {" niejednoznaczne", " ambiguous"});
        case DoubtKind::doubleMark:
            return question(doubt, language) +
                   in(language, {"podwójne zaznaczenie ", "double mark "}) + options;
        case DoubtKind::noAnswer:
            return in(language, {"żadna odpowiedź nie jest zaznaczona", "no answer is marked"});
        case DoubtKind::beyondQuestions:
            return question(doubt, language) + options +
                   in(language, {" zaznaczone poza pytaniami egzaminu",
                                 " marked beyond the exam's questions"});
        case DoubtKind::failedCheck:
            return in(language, {"numery karty nie przechodzą sprawdzenia",
                                 "the sheet's numbers fail the check"});
        case DoubtKind::duplicateNumbers:
            return in(language, {"te same cztery numery co ", "the same four numbers as "}) +
                   sheetList(doubt.sheets, language);
    }
    // Reached only by a value outside the enumerators. The switch has no default, so compilers
    // that check enum switches can point out a kind added without a text.
    return "";
}

// The kind chooses the advice; the row matters only for a refused sheet, where the refusal decides
// between covering a blot and rescanning straight.
std::string nextStep(DoubtKind kind, const SheetRow& row, Language language, Where where) {
    const std::string here = decideHere(language, where);
    switch (kind) {
        case DoubtKind::refused:
            // refusal is optional: an empty one compares unequal to wrongImage and so gets the
            // general advice to rescan below.
            if (row.refusal == recognition::RefusalKind::wrongImage)
                return in(language, {"Zasłoń plamę białą kartką lub korektorem i zeskanuj kartę "
                                     "ponownie, ",
                                     "Cover the blot with white paper or correction fluid and "
                                     "rescan the sheet, "}) +
                       keyInHere(language, where);
            return in(language, {"Zeskanuj kartę ponownie, prosto, cała strona w skali 100%, ",
                                 "Rescan the sheet, straight, the whole page at 100%, "}) +
                   keyInHere(language, where);
        case DoubtKind::unreadable:
            return in(language, {"Zeskanuj kartę ponownie, ", "Rescan the sheet, "}) +
                   keyInHere(language, where);
        // Both kinds are settled in the same way, by setting the answer of one question, so they
        // share the advice.
        case DoubtKind::ambiguousAnswer:
        case DoubtKind::doubleMark:
            return in(language, {"Sprawdź pytanie na obrazie i ustal odpowiedź ",
                                 "Look at the question in the image and set its answer "}) +
                   here + ".";
        case DoubtKind::noAnswer:
            return in(language,
                      {"Sprawdź, czy karta jest wypełniona; pustą kartę pomiń ",
                       "Check whether the sheet was filled in; leave an empty one out "}) +
                   here + ".";
        // The one advice that names no place to decide: it only asks for a check, as these marks
        // are not scored.
        case DoubtKind::beyondQuestions:
            return in(language, {"Zaznaczenia poza pytaniami nie są liczone; sprawdź, czy to nie "
                                 "pomyłka wiersza.",
                                 "Marks beyond the questions are not scored; check that the "
                                 "student did not slip a row."});
        // Wrong and repeated numbers are both cured by assigning the sheet to a student; the part
        // after the semicolon covers a sheet that is not needed at all.
        case DoubtKind::failedCheck:
        case DoubtKind::duplicateNumbers:
            return in(language, {"Sprawdź numery na obrazie i przypisz kartę studentowi ",
                                 "Check the numbers in the image and assign the sheet to its "
                                 "student "}) +
                   here + in(language, {"; zbędną kartę pomiń.", "; leave a spare one out."});
    }
    return "";
}

std::string refusalReason(const SheetRow& row, Language language) {
    // Comes before the switch because an unreadable image is told by the status, not by a refusal
    // kind.
    if (row.status == SheetStatus::unreadable)
        return in(language, {"Pliku obrazu nie da się odczytać: jest uszkodzony albo nie jest "
                             "obrazem.",
                             "The image file cannot be read: it is damaged or not a picture."});
    // A row without a refusal kind is worded as markerCount, so its text shows whatever
    // markersFound holds.
    switch (row.refusal.value_or(recognition::RefusalKind::markerCount)) {
        case recognition::RefusalKind::wrongImage:
            return in(language, {"Na karcie jest duża czarna plama (zamazanie, cień, zagięcie), "
                                 "przez którą nie da się jej dopasować do wzorca.",
                                 "The sheet carries a large black blot (a scribble, a shadow, a "
                                 "fold) that keeps it from being aligned with the template."});
        // With markersFound at 3 the text begins "Found 3 of the four corner markers". The braces
        // give the local string a scope of its own, as later case labels may not jump past its
        // initialisation.
        case recognition::RefusalKind::markerCount: {
            std::string text = in(language, {"Znaleziono ", "Found "});
            text << row.markersFound
                 << in(language, {" z czterech znaczników narożnych: róg karty jest ucięty, "
                                  "zasłonięty lub poza skanem.",
                                  " of the four corner markers: a corner of the sheet is cut "
                                  "off, covered or outside the scan."});
            return text;
        }
        case recognition::RefusalKind::implausibleFrame:
            return in(language, {"Cztery znaczniki nie leżą w narożnikach karty: karta jest "
                                 "skanowana krzywo, w innej skali albo to inny formularz.",
                                 "The four markers are not at the sheet's corners: the sheet is "
                                 "scanned askew, at another scale, or it is another form."});
    }
    return "";
}

}  // namespace sheetreview
