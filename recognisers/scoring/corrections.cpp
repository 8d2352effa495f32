/*
 * Reads the corrections text line by line into records, writes such records back as text, edits
 * the file and sums up the decisions for each sheet. CorrectionReader strips comment and stamp,
 * then the sheet number, then parses the action, and throws at the first bad line. Appending adds
 * formatted lines to the old content without parsing it; taking back parses the whole text first
 * and then copies the lines to keep from the original bytes. Both replace the file as a whole.
 * correctionsBySheet depends on file order and on the ranges the reader has checked.
 */
#include "recognisers/scoring/corrections.h"

#include <set>

#include "recognisers/scoring/input_text.h"
#include "recognisers/scoring/output_file.h"

namespace scoring {
namespace {

// A 'd' in the pattern stands for one digit, and other characters must match exactly. Just the
// start of the text is compared and no ranges are checked, so "2027-99-99 99:99 karta 7" passes as
// a stamp.
bool digitsAt(std::string_view text, std::string_view pattern) {
    if (text.size() < pattern.size())
        return false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (pattern[i] == 'd' ? !digit : text[i] != pattern[i])
            return false;
    }
    return true;
}

// The length of a time stamp "YYYY-MM-DD HH:MM" (":SS" allowed) at the start, 0 when none.
std::size_t stampLength(std::string_view text) {
    if (!digitsAt(text, "dddd-dd-dd dd:dd"))
        return 0;
    // With a time of "10:14:05" all 19 characters match. "10:14:5" gives 16, and the ":5" left
    // over is then refused by sheetPart.
    return digitsAt(text, "dddd-dd-dd dd:dd:dd") ? 19 : 16;
}

class CorrectionReader {
  public:
    explicit CorrectionReader(const std::string& file) : file_(file) {}
    std::optional<Correction> read(const TextLine& line) const;

  private:
    // Because this does not return, callers can use a checked optional right after the call, as
    // with *sheet.
    [[noreturn]] void fail(int line, const Wording& problem) const {
        throw InputError(file_, line, problem);
    }
    std::string_view sheetPart(std::string_view text, int line, Correction& correction) const;
    void readAction(std::string_view action, int line, Correction& correction) const;
    Options group(std::string_view text, int line) const;
    void readGroups(std::string_view value, int line, Correction& correction) const;

    // A reference, so the string given to the constructor must outlive the reader.
    const std::string& file_;
};

std::optional<Correction> CorrectionReader::read(const TextLine& line) const {
    const std::size_t hash = line.text.find('#');
    std::string_view text = trimmed(line.text.substr(0, hash));
    if (text.empty())
        return std::nullopt;
    // The check comes after the return above, so a line with just a comment may hold other bytes,
    // while the comment beside a correction must be UTF-8 too.
    if (!isUtf8(line.text))
        fail(line.number, notUtf8());
    Correction correction;
    correction.line = line.number;
    if (hash != std::string_view::npos) {
        const std::string_view comment = trimmed(line.text.substr(hash + 1));
        if (lowerAscii(comment.substr(0, 7)) == "odczyt:")
            correction.reading = trimmed(comment.substr(7));
    }
    if (const std::size_t stamp = stampLength(text); stamp > 0) {
        correction.stamp = text.substr(0, stamp);
        text = trimmed(text.substr(stamp));
    }
    // sheetPart runs first, as the argument, so a bad sheet number is reported before a bad
    // action.
    readAction(sheetPart(text, line.number, correction), line.number, correction);
    return correction;
}

// Reads "karta N" into the correction; the rest of the text.
std::string_view CorrectionReader::sheetPart(std::string_view text, int line,
                                             Correction& correction) const {
    if (lowerAscii(text.substr(0, 6)) != "karta ")
        fail(line, {"poprawka musi zaczynać się od „karta NUMER” (po dacie i godzinie)",
                    "a correction must begin with “karta NUMBER” (after the date and time)"});
    text = trimmed(text.substr(6));
    // An "=" ends the number too. With "karta 7" alone the search finds nothing, min gives the
    // text's length, and the empty rest is refused by readAction.
    const std::size_t end = std::min(text.find_first_of(" \t="), text.size());
    const auto sheet = wholeNumber(text.substr(0, end));
    if (!sheet || *sheet < 1)
        fail(line, {"„" + std::string(text.substr(0, end)) + "” nie jest numerem karty",
                    "“" + std::string(text.substr(0, end)) + "” is no sheet number"});
    correction.sheet = *sheet;
    return trimmed(text.substr(end));
}

Options CorrectionReader::group(std::string_view text, int line) const {
    Wording problem;
    const auto options = optionsOf(text, problem);
    if (!options)
        fail(line, {problem.polish + " w odpowiedzi „" + std::string(text) + "”",
                    problem.english + " in the answer “" + std::string(text) + "”"});
    return *options;
}

void CorrectionReader::readAction(std::string_view action, int line, Correction& correction) const {
    const std::size_t equals = action.find('=');
    const std::string_view left = trimmed(action.substr(0, equals));
    const std::string_view value =
        equals == std::string_view::npos ? std::string_view() : trimmed(action.substr(equals + 1));
    const std::size_t blank = std::min(left.find_first_of(" \t"), left.size());
    const std::string verb = lowerAscii(left.substr(0, blank));
    const std::string_view argument = trimmed(left.substr(blank));
    // Tells a missing "=" from an empty value: "odpowiedzi =" reaches readGroups and is refused
    // for 0 groups, while "pomin = x" is an unknown correction.
    const bool assigns = equals != std::string_view::npos;
    if (verb == "pomin" && argument.empty() && !assigns) {
        correction.kind = Correction::Kind::skip;
    } else if (verb == "pytanie" && assigns) {
        correction.kind = Correction::Kind::answer;
        const auto question = wholeNumber(argument);
        // correctionsBySheet uses question - 1 as an array index, so this range must hold for each
        // answer read.
        if (!question || *question < 1 || *question > largestQuestionCount)
            fail(line, {"„" + std::string(argument) + "” nie jest numerem pytania 1–50",
                        "“" + std::string(argument) + "” is no question number 1–50"});
        correction.question = *question;
        correction.answers = {group(value, line)};
    } else if (verb == "odpowiedzi" && argument.empty() && assigns) {
        correction.kind = Correction::Kind::answers;
        readGroups(value, line, correction);
    } else if (verb == "student" && argument.empty() && assigns && !value.empty()) {
        correction.kind = Correction::Kind::student;
        correction.album = value;
    } else {
        fail(line, {"nieznana poprawka: po „karta N” może stać „pytanie P = ODP”, "
                    "„odpowiedzi = ODP ...”, „student = NUMER_ALBUMU” albo „pomin”",
                    "unknown correction: “karta N” may be followed by “pytanie P = ANSWER”, "
                    "“odpowiedzi = ANSWER ...”, “student = ALBUM_NUMBER” or “pomin”"});
    }
}

void CorrectionReader::readGroups(std::string_view value, int line, Correction& correction) const {
    for (const std::string_view word : words(value))
        correction.answers.push_back(group(word, line));
    // The count is checked after the loop, so an unreadable group is reported before a wrong
    // number of them.
    if (correction.answers.empty() || correction.answers.size() > largestQuestionCount)
        fail(line, {std::to_string(correction.answers.size()) +
                        " grup odpowiedzi (karta ma od 1 do 50 pytań)",
                    std::to_string(correction.answers.size()) +
                        " answer groups (a sheet has 1 to 50 questions)"});
}

std::string correctionText(const Correction& correction) {
    const std::string sheet = "karta " + std::to_string(correction.sheet);
    switch (correction.kind) {
        case Correction::Kind::answer:
            return sheet + " pytanie " + std::to_string(correction.question) + " = " +
                   optionsText(correction.answers.at(0));
        case Correction::Kind::answers: {
            std::string text = sheet + " odpowiedzi =";
            for (Options options : correction.answers) {
                text += ' ';
                text += optionsText(options);
            }
            return text;
        }
        case Correction::Kind::student:
            return sheet + " student = " + correction.album;
        case Correction::Kind::skip:
            break;
    }
    return sheet + " pomin";
}

}  // namespace

Corrections readCorrections(std::string_view text, const std::string& file) {
    Corrections corrections{file, {}};
    const CorrectionReader reader(file);
    for (const TextLine& line : splitLines(text)) {
        if (std::optional<Correction> correction = reader.read(line))
            corrections.lines.push_back(std::move(*correction));
    }
    return corrections;
}

Corrections readCorrectionsFile(const std::string& path) {
    return readCorrections(readInputFile(path), path);
}

std::string formatCorrection(const Correction& correction) {
    std::string line = correction.stamp.empty() ? "" : correction.stamp + " ";
    line += correctionText(correction);
    // The comment must begin with "odczyt:" for CorrectionReader::read to find the reading again.
    if (!correction.reading.empty())
        line += "  # odczyt: " + correction.reading;
    return line;
}

// The 16 characters must keep the pattern that stampLength looks for, or the lines written with
// this stamp could not be read back.
std::string timeStamp(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

void appendCorrections(const std::string& path, const std::vector<Correction>& corrections) {
    std::string text = readInputFileIfAny(path).value_or("");
    // Without this, a new line would join an unfinished last one: "karta 7 student = 100002"
    // followed by "karta 3 pomin" would read as the album "100002karta 3 pomin".
    if (!text.empty() && text.back() != '\n')
        text += '\n';
    for (const Correction& correction : corrections)
        text += formatCorrection(correction) + "\n";
    replaceTextFile(path, text);
}

// The question is 0 for kinds other than answer, so two student lines of sheet 7 both give {7,
// student, 0} and compare equal.
CorrectionTarget targetOf(const Correction& correction) {
    const bool answer = correction.kind == Correction::Kind::answer;
    return {correction.sheet, correction.kind, answer ? correction.question : 0};
}

std::string withoutTarget(std::string_view text, const CorrectionTarget& target,
                          const std::string& file) {
    std::set<int> lines;
    for (const Correction& correction : readCorrections(text, file).lines)
        if (targetOf(correction) == target)
            lines.insert(correction.line);
    std::string kept;
    kept.reserve(text.size());
    // splitLines leaves the mark out of the first line, so it is copied here.
    if (text.starts_with(byteOrderMark))
        kept += byteOrderMark;
    for (const TextLine& line : splitLines(text)) {
        // The line with its own line end, as splitLines found it.
        const std::size_t begin = static_cast<std::size_t>(line.text.data() - text.data());
        // The search runs past a CR to the LF, so both are kept. In "a\nb" the first line spans 0
        // to 2; for the second, find gives npos, and min makes the end 3, the text's size.
        const std::size_t end = std::min(text.find('\n', begin), text.size() - 1) + 1;
        if (!lines.count(line.number))
            kept.append(text.substr(begin, end - begin));
    }
    return kept;
}

int takeBackCorrections(const std::string& path, const CorrectionTarget& target) {
    const std::optional<std::string> text = readInputFileIfAny(path);
    if (!text)
        return 0;
    const std::string kept = withoutTarget(*text, target, path);
    // With two lines of the target in a text of ten, 10 - 8 gives 2. With 0 the file isn't written
    // at all.
    const int removed = static_cast<int>(splitLines(*text).size() - splitLines(kept).size());
    if (removed > 0)
        replaceTextFile(path, kept);
    return removed;
}

// Lines are applied in file order. A whole-sheet line overwrites earlier single answers, and a
// later single answer changes just its question, leaving keyedIn as it is. A skip sets its flag,
// which later lines don't clear, and leaves the answers in place.
std::map<int, SheetCorrections> correctionsBySheet(const Corrections& corrections) {
    std::map<int, SheetCorrections> bySheet;
    for (const Correction& c : corrections.lines) {
        SheetCorrections& sheet = bySheet[c.sheet];
        switch (c.kind) {
            case Correction::Kind::answer:
                sheet.answers[c.question - 1] = c.answers.at(0);
                sheet.answerLines[c.question - 1] = c.line;
                break;
            case Correction::Kind::answers:
                for (std::size_t q = 0; q < largestQuestionCount; ++q) {
                    // Questions past the groups given get Options{0}, not nullopt, so they count
                    // as decided and replace earlier answers. "A B C" fills indexes 0 to 2 and
                    // sets the rest to Options{0}; keyedInCount is 3.
                    sheet.answers[q] = q < c.answers.size() ? c.answers[q] : Options{0};
                    sheet.answerLines[q] = c.line;
                }
                sheet.keyedIn = true;
                sheet.keyedInLine = c.line;
                sheet.keyedInCount = static_cast<int>(c.answers.size());
                break;
            case Correction::Kind::student:
                sheet.album = c.album;
                sheet.albumLine = c.line;
                break;
            case Correction::Kind::skip:
                sheet.skipped = true;
                break;
        }
    }
    return bySheet;
}

}  // namespace scoring
