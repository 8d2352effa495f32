/*
 * Turns a posted form into one correction and carries it out on the corrections file. readDecision
 * checks the fields against the scope and throws DecisionError at the first that does not fit,
 * before the file is touched; applyDecision then appends a stamped line or takes lines back. A
 * toggle stays unresolved between the two: readDecision notes the question and the letter, and
 * applyDecision works out the new answer from the file as it stands at that moment. Nothing is
 * remembered here from one decision to the next.
 */
#include "recognisers/sheetreview/review_decisions.h"

#include <ctime>

#include "imagecore/string_append.h"
#include "recognisers/scoring/answer_key.h"
#include "recognisers/scoring/corrections.h"
#include "recognisers/scoring/input_text.h"
#include "recognisers/sheetreview/doubt_text.h"
#include "recognisers/sheetreview/sheet_doubts.h"

namespace sheetreview {

namespace {

using scoring::Correction;

// Never returns, which lets rowOf and takeBackTarget end in it without a value. The detail is
// appended as it is, in no particular language.
[[noreturn]] void refuse(const DecisionScope& scope, const Phrase& phrase,
                         const std::string& detail = "") {
    throw DecisionError(in(scope.language, phrase) + detail);
}

// Takes plain digits only, from 1 to `largest`; a sign or a space is refused, while "007" gives 7.
// The limit of nine characters keeps std::stoi within an int (at most 999999999), so an overlong
// number ends as a DecisionError and not as std::out_of_range.
int numberIn(const std::string& text, int largest, const DecisionScope& scope, const Phrase& what) {
    if (text.empty() || text.size() > 9 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        refuse(scope, what, text);
    const int number = std::stoi(text);
    if (number < 1 || number > largest)
        refuse(scope, what, text);
    return number;
}

// Only a row whose count() is 1 can be decided on; a matching number in another row is refused
// like an unknown one. The reference points into the vector behind scope.rows, which must outlive
// it unchanged.
const SheetRow& rowOf(int sheet, const DecisionScope& scope) {
    for (const SheetRow& row : *scope.rows)
        if (row.number == sheet && row.count() == 1)
            return row;
    refuse(scope, {"nie ma takiej karty w przeglądzie: ", "no such sheet in the review: "},
           std::to_string(sheet));
}

scoring::Options groupOf(std::string_view text, const DecisionScope& scope) {
    std::string problem;
    const auto options = scoring::optionsOf(text, problem);
    if (!options)
        refuse(scope, {"błędne opcje: ", "wrong options: "}, problem);
    return *options;
}

// "12:C" or "12:BD": the question and what follows the colon.
std::pair<int, std::string> questionAndOptions(const std::string& text,
                                               const DecisionScope& scope) {
    // Cuts at the first colon, so "12:BD" gives 12 and "BD". Nothing after the colon gives empty
    // options, which the caller has to judge.
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos)
        refuse(scope, {"błędne pytanie: ", "wrong question: "}, text);
    return {numberIn(text.substr(0, colon), scope.questions, scope,
                     {"błędny numer pytania: ", "wrong question number: "}),
            text.substr(colon + 1)};
}

std::string countText(std::size_t given, int wanted) {
    std::string text;
    text << given << "/" << wanted;
    return text;
}

// Splits at any run of spaces, commas and line breaks, so "A, B" gives two groups. The first group
// that cannot be read refuses the whole text.
std::vector<scoring::Options> groupsOf(const std::string& text, const DecisionScope& scope) {
    std::vector<scoring::Options> groups;
    std::size_t at = 0;
    while ((at = text.find_first_not_of(" ,\t\r\n", at)) != std::string::npos) {
        // The last group has no separator after it; std::min turns the npos found there into the
        // end of the text.
        const std::size_t end = std::min(text.find_first_of(" ,\t\r\n", at), text.size());
        groups.push_back(groupOf(std::string_view(text).substr(at, end - at), scope));
        at = end;
    }
    // With keyedCount the number of groups must equal the exam's questions; without it, 1 to 50
    // groups will do. Text made of separators alone gives no group and fails either way.
    const bool countRight = scope.keyedCount
                                ? static_cast<int>(groups.size()) == scope.questions
                                : !groups.empty() && static_cast<int>(groups.size()) <= 50;
    if (!countRight)
        refuse(scope,
               {"liczba odpowiedzi nie zgadza się z liczbą pytań: ",
                "the number of answers differs from the number of questions: "},
               countText(groups.size(), scope.questions));
    return groups;
}

// A missing field and an empty one both give "", so readDecision treats them alike.
std::string field(const FormFields& form, const std::string& name) {
    const auto found = form.find(name);
    return found == form.end() ? "" : found->second;
}

// Gathers only the marks with verdict 1, so an ambiguous mark does not show here, unlike in
// readingOf. It covers all sheetQuestions questions, whatever the number in the scope.
std::string sheetReading(const SheetRow& row) {
    if (row.status != SheetStatus::recognised)
        return "brak";
    std::string reading;
    for (int q = 1; q <= sheetQuestions; ++q)
        reading << (q > 1 ? " " : "")
                << scoring::optionsText(
                       static_cast<scoring::Options>(optionsWith(row.answers, q - 1, 1)));
    return reading;
}

std::string numbersReading(const SheetRow& row) {
    if (row.status != SheetStatus::recognised)
        return "brak";
    std::string reading;
    reading << row.numbers[0] << ";" << row.numbers[1] << ";" << row.numbers[2] << ";"
            << row.numbers[3];
    return reading;
}

scoring::CorrectionTarget takeBackTarget(const std::string& target, int sheet,
                                         const DecisionScope& scope) {
    // rfind from position 0 tests for a prefix. "pytanie " is 8 characters long, so "pytanie 12"
    // leaves "12" for the number; the targets below concern the whole sheet and carry question 0.
    if (target.rfind("pytanie ", 0) == 0)
        return {sheet, Correction::Kind::answer,
                numberIn(target.substr(8), scope.questions, scope,
                         {"błędny numer pytania: ", "wrong question number: "})};
    if (target == "odpowiedzi")
        return {sheet, Correction::Kind::answers, 0};
    if (target == "student")
        return {sheet, Correction::Kind::student, 0};
    if (target == "pomin")
        return {sheet, Correction::Kind::skip, 0};
    refuse(scope, {"nie wiadomo, co cofnąć: ", "nothing of that name to take back: "}, target);
}

// The answer a toggle changes: the corrected one when the file holds it, else the automatic
// reading. An unrecognised sheet without a correction starts from no options at all, so the toggle
// marks just the one. The question must already be checked, since question - 1 is used as an
// index.
scoring::Options startingAnswer(const Decision& decision, const DecisionScope& scope,
                                const std::string& path) {
    const Correction& c = decision.correction;
    const auto bySheet = scoring::correctionsBySheet(currentCorrections(path));
    if (const auto found = bySheet.find(c.sheet); found != bySheet.end())
        if (const auto& corrected = found->second.answers[static_cast<std::size_t>(c.question - 1)])
            return *corrected;
    const SheetRow& row = rowOf(c.sheet, scope);
    if (row.status != SheetStatus::recognised)
        return 0;
    return static_cast<scoring::Options>(optionsWith(row.answers, c.question - 1, 1));
}

}  // namespace

// Takes no language, because readDecision stores the text as the correction's reading. With B
// marked and C ambiguous it gives "B (C niejednoznaczne)".
std::string readingOf(const SheetRow& row, int question) {
    if (row.status != SheetStatus::recognised)
        return "brak";
    const OptionBits ambiguous = optionsWith(row.answers, question - 1, -1);
    std::string reading = scoring::optionsText(
        static_cast<scoring::Options>(optionsWith(row.answers, question - 1, 1)));
    if (ambiguous != 0)
        reading << " (" << scoring::optionsText(static_cast<scoring::Options>(ambiguous))
                << " niejednoznaczne)";
    return reading;
}

// The sheet is checked first, since the readings below need its row. The first field that is not
// empty, in the order of the branches, then settles the decision, and later ones are ignored: a
// form with both `przelacz` and `ustaw` is a toggle.
Decision readDecision(const FormFields& form, const DecisionScope& scope) {
    Decision decision;
    Correction& c = decision.correction;
    c.sheet = numberIn(field(form, "karta"), 2147483647, scope,
                       {"błędny numer karty: ", "wrong sheet number: "});
    const SheetRow& row = rowOf(c.sheet, scope);
    if (const std::string toggle = field(form, "przelacz"); !toggle.empty()) {
        const auto [question, option] = questionAndOptions(toggle, scope);
        if (option.size() != 1 || option[0] < 'A' || option[0] > 'E')
            refuse(scope, {"błędna opcja: ", "wrong option: "}, option);
        c.question = question;
        // c.answers is left unset here; applyDecision fills it in from the toggled letter.
        decision.toggled = option[0];
        c.reading = readingOf(row, question);
    } else if (const std::string set = field(form, "ustaw"); !set.empty()) {
        const auto [question, options] = questionAndOptions(set, scope);
        c.question = question;
        c.answers = {groupOf(options, scope)};
        c.reading = readingOf(row, question);
    } else if (const std::string answers = field(form, "odpowiedzi"); !answers.empty()) {
        c.kind = Correction::Kind::answers;
        c.answers = groupsOf(answers, scope);
        c.reading = sheetReading(row);
    } else if (const std::string student = field(form, "student"); !student.empty()) {
        c.kind = Correction::Kind::student;
        // "123456 Nowak Anna" gives "123456". Without a space, find returns npos and the whole
        // text is taken.
        c.album = student.substr(0, student.find(' '));
        // Without a sheet map there is no student to check against, so every album number is
        // refused.
        if (!scope.map || !scope.map->findStudent(c.album))
            refuse(scope,
                   {"w mapie kart nie ma numeru albumu ", "no sheet map has the album number "},
                   c.album);
        c.reading = numbersReading(row);
    } else if (!field(form, "pomin").empty()) {
        // The value itself is not looked at, and no reading is recorded for a skipped sheet.
        c.kind = Correction::Kind::skip;
    } else if (const std::string target = field(form, "cofnij"); !target.empty()) {
        decision.kind = Decision::Kind::takeBack;
        decision.target = takeBackTarget(target, c.sheet, scope);
    } else {
        refuse(scope, {"formularz nie zawiera decyzji", "the form holds no decision"});
    }
    return decision;
}

// A file that does not exist is read as empty text, so the first decision needs no file prepared
// for it.
scoring::Corrections currentCorrections(const std::string& path) {
    return scoring::readCorrections(scoring::readInputFileIfAny(path).value_or(""), path);
}

std::string applyDecision(const Decision& decision, const DecisionScope& scope,
                          const std::string& path) {
    if (decision.kind == Decision::Kind::takeBack) {
        scoring::takeBackCorrections(path, decision.target);
        return "";
    }
    // A copy, so the stamp and the answer worked out below do not reach the caller's decision.
    Correction c = decision.correction;
    // Options are bits, A = 1, B = 2, C = 4, D = 8, E = 16, and XOR flips one of them. From B (2),
    // toggling D gives 2 ^ 8 = 10, which is B and D; toggling B next gives 10 ^ 2 = 8, D alone.
    if (decision.toggled)
        c.answers = {static_cast<scoring::Options>(startingAnswer(decision, scope, path) ^
                                                   (1u << (*decision.toggled - 'A')))};
    c.stamp = scoring::timeStamp(std::time(nullptr));
    scoring::appendCorrections(path, {c});
    return scoring::formatCorrection(c);
}

}  // namespace sheetreview
