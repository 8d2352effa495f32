/*
 * Fills `ResultRow` objects by hand and compares the whole text of `notesText`, which fixes the
 * wording, the order and the separators of the notes together. `addQuestion` keeps the score and
 * the questions of a row in step, as `notesText` reads both by one index.
 */
#include "recognisers/scoring/result_notes.h"

#include <gtest/gtest.h>

namespace scoring {
namespace {

// One bit for each option, so a set is joined with `|`: `A | B` is 3 and reads as "AB".
constexpr Options A = 1, B = 2, C = 4;

// Adds a scored question with its outcome to the row.
void addQuestion(ResultRow& row, Outcome outcome, bool ambiguous = false) {
    // The score appears with the first question; a row without questions keeps none.
    if (!row.score)
        row.score = SheetScore{};
    QuestionScore score;
    score.outcome = outcome;
    score.ambiguous = ambiguous;
    row.score->questions.push_back(score);
    row.questions.emplace_back();
}

TEST(ResultNotes, NameEveryReasonAndQuestionToLookAt) {
    ResultRow row;
    row.sheet = 7;
    row.variant = 1;
    addQuestion(row, Outcome::right);
    addQuestion(row, Outcome::doubleMark);
    addQuestion(row, Outcome::blank, true);
    // Both a double and an ambiguous mark, so question 4 has to appear in both lists.
    addQuestion(row, Outcome::doubleMark, true);
    row.score->marksBeyond = true;
    row.flags.otherSheets = {9, 12};
    row.flags.studentCorrected = true;
    row.questions[0].corrected = true;
    // Nothing is marked and C is ambiguous, which gives "- (niejednoznaczne: C)".
    row.questions[0].read = {0, C};
    row.questions[0].answer = A | B;
    EXPECT_EQ(notesText(row),
              "kilka kart studenta: 9, 12 (bez oceny do wyjaśnienia); "
              "student przypisany w poprawkach; "
              "poprawiono pytanie 1: odczyt - (niejednoznaczne: C), poprawka AB; "
              "podwójne zaznaczenie: pytania 2, 4; "
              "niejednoznaczne zaznaczenie: pytania 3, 4; "
              "zaznaczenia poza pytaniami egzaminu");
}

TEST(ResultNotes, TellWhyASheetHasNoStudent) {
    ResultRow misread;
    // These fail the check: 1 + 512 * 1 = 513, which is 4 modulo 509 and not 1.
    misread.numbers = {1, 1, 0, 0};
    misread.flags.unassigned = misread.flags.codeFailsCheck = true;
    EXPECT_EQ(notesText(misread),
              "karta nieprzypisana: liczby 1;1;0;0 nie są kodem karty (źle odczytany numer?)");
    ResultRow unknown;
    // Has to be a real code, because the note decodes the numbers to name the sheet.
    unknown.numbers = encodeSheetCode({99, 2});
    unknown.flags.unassigned = unknown.flags.codeNotInMap = true;
    unknown.flags.noKey = true;
    unknown.variant = 2;
    EXPECT_EQ(notesText(unknown),
              "karta nieprzypisana: Karta nr 99, wariant C nie występuje w mapie kart; wariant C "
              "bez klucza: nie oceniono");
    ResultRow keyedIn;
    // Neither code flag is set, so the last of the three reasons is given.
    keyedIn.flags.unassigned = keyedIn.flags.keyedIn = keyedIn.flags.unread = true;
    addQuestion(keyedIn, Outcome::right);
    keyedIn.questions[0].corrected = true;  // keyed in: not listed question by question
    EXPECT_EQ(notesText(keyedIn),
              "karta nieprzypisana: nieodczytana, bez studenta w poprawkach; odpowiedzi wpisane w "
              "poprawkach (karta nieodczytana)");
    ResultRow absent;
    absent.flags.absent = true;
    absent.flags.noKey = false;
    EXPECT_EQ(notesText(absent), "brak karty (nieobecny)");
    // A row with nothing to report gives an empty text, without a stray separator.
    EXPECT_EQ(notesText(ResultRow{}), "");
}

TEST(ResultNotes, ShowWhatWasRead) {
    EXPECT_EQ(readingText({A | C, 0}), "AC");
    EXPECT_EQ(readingText({0, 0}), "-");
    EXPECT_EQ(readingText({A, B}), "A (niejednoznaczne: B)");
}

}  // namespace
}  // namespace scoring
