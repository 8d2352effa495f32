/*
 * Turns the flags, numbers and question results of one row into a single Polish text. `notesText`
 * passes one `Notes` buffer first to the notes about the sheet and then to those about its
 * questions, and the order of these calls is the order of the notes in the text. Both write
 * through `Notes`, which places the separators, while `QuestionList` gathers question numbers
 * during the loop and writes them afterwards as one note.
 */
#include "recognisers/scoring/result_notes.h"

#include <array>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

namespace scoring {
namespace {

// Joins the notes by "; " straight into one text.
class Notes {
  public:
    void add(std::string_view note) { next().append(note); }
    // Where the next note is to be written.
    std::string& next() {
        // The separator goes in before a note, not after it, so the text never ends in "; ". The
        // caller must then write something, or a separator is left hanging.
        if (!text_.empty())
            text_ += "; ";
        return text_;
    }
    std::string& text() { return text_; }

  private:
    std::string text_;
};

// Numbers appended as "3, 17".
void appendList(std::string& out, const int* numbers, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            out += ", ";
        // Twelve characters hold the longest 32-bit value, "-2147483648", which has eleven.
        // `to_chars` writes no terminator, so the returned end pointer marks where to stop.
        char digits[12];
        out.append(digits, std::to_chars(digits, digits + sizeof digits, numbers[i]).ptr);
    }
}

std::string numberList(const std::vector<int>& numbers) {
    std::string text;
    appendList(text, numbers.data(), numbers.size());
    return text;
}

// The questions of a row that a note names; a row has at most the largest question count.
class QuestionList {
  public:
    // Without a branch on `named`: which questions are named is as good as random.
    void addIf(bool named, int question) {
        // The number is stored either way and kept only if the count moves on. With question 2
        // named out of 1, 2 and 3, slot 0 gets 1, then 2, and slot 1 gets 3 but the count stays 1.
        // As even an unnamed question is written, the bound has to be checked first.
        if (count_ < largestQuestionCount) {
            numbers_[count_] = question;
            count_ += named ? 1 : 0;
        }
    }
    // "podwójne zaznaczenie: pytania 3, 17" as the next note, when there is any question.
    void note(const char* what, Notes& notes) const {
        // Must come before `next()`, which would already have added a separator.
        if (count_ == 0)
            return;
        std::string& out = notes.next();
        out.append(what).append(count_ == 1 ? ": pytanie " : ": pytania ");
        appendList(out, numbers_.data(), count_);
    }

  private:
    std::array<int, largestQuestionCount> numbers_{};
    std::size_t count_ = 0;
};

std::string unassignedNote(const ResultRow& row) {
    const auto& n = row.numbers;
    // The first reason that fits is given: numbers that are no code, then a code that the map
    // lacks, and otherwise a sheet that was not read.
    if (row.flags.codeFailsCheck)
        return "karta nieprzypisana: liczby " + std::to_string(n[0]) + ";" + std::to_string(n[1]) +
               ";" + std::to_string(n[2]) + ";" + std::to_string(n[3]) +
               " nie są kodem karty (źle odczytany numer?)";
    // The decoded code is used without a test, so this flag may be set only on a row whose numbers
    // pass `decodeSheetCode`.
    if (row.flags.codeNotInMap)
        return "karta nieprzypisana: " + sheetCodeText(*decodeSheetCode(n)) +
               " nie występuje w mapie kart";
    return "karta nieprzypisana: nieodczytana, bez studenta w poprawkach";
}

void addSheetNotes(const ResultRow& row, Notes& notes) {
    if (row.flags.absent)
        notes.add("brak karty (nieobecny)");
    if (row.flags.unassigned)
        notes.add(unassignedNote(row));
    if (row.duplicate())
        notes.add("kilka kart studenta: " + numberList(row.flags.otherSheets) +
                  " (bez oceny do wyjaśnienia)");
    // An absent student has no sheet to grade, so the missing key is not mentioned. Without a
    // variant the note says that it is unknown instead of naming a letter.
    if (row.flags.noKey && !row.flags.absent)
        notes.add(row.variant ? std::string("wariant ") + variantLetter(*row.variant) +
                                    " bez klucza: nie oceniono"
                              : std::string("nieznany wariant: nie oceniono"));
    if (row.flags.keyedIn)
        notes.add(row.flags.unread ? "odpowiedzi wpisane w poprawkach (karta nieodczytana)"
                                   : "odpowiedzi wpisane w poprawkach");
    if (row.flags.studentCorrected)
        notes.add("student przypisany w poprawkach");
}

void addQuestionNotes(const ResultRow& row, Notes& notes) {
    QuestionList doubles;
    QuestionList ambiguous;
    // Without a score the loop does not run, so `row.score` is not dereferenced. With one, its
    // questions must be as many as the row's, since both are read by the same index.
    const std::size_t questions = row.score ? row.questions.size() : 0;
    for (std::size_t q = 0; q < questions; ++q) {
        const QuestionResult& question = row.questions[q];
        const int number = static_cast<int>(q) + 1;
        // When the answers were keyed in as a whole, the sheet note already says so and single
        // corrections are left out.
        if (question.corrected && !row.flags.keyedIn)
            notes.add("poprawiono pytanie " + std::to_string(number) + ": odczyt " +
                      readingText(question.read) + ", poprawka " + optionsText(question.answer));
        const QuestionScore& score = row.score->questions[q];
        doubles.addIf(score.outcome == Outcome::doubleMark, number);
        ambiguous.addIf(score.ambiguous, number);
    }
    // Written after the loop, so each kind of mark gives one note with its questions, placed
    // behind the corrections.
    doubles.note("podwójne zaznaczenie", notes);
    ambiguous.note("niejednoznaczne zaznaczenie", notes);
    if (row.score && row.score->marksBeyond)
        notes.add("zaznaczenia poza pytaniami egzaminu");
}

}  // namespace

std::string readingText(const QuestionMarks& marks) {
    // With no option marked, `optionsText` gives "-", so the result is never empty.
    std::string text = optionsText(marks.marked);
    if (marks.ambiguous != 0)
        text += " (niejednoznaczne: " + optionsText(marks.ambiguous) + ")";
    return text;
}

std::string notesText(const ResultRow& row) {
    Notes notes;
    addSheetNotes(row, notes);
    addQuestionNotes(row, notes);
    // `text()` returns a reference, so without the move the string would be copied.
    return std::move(notes.text());
}

}  // namespace scoring
