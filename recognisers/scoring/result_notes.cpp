#include "recognisers/scoring/result_notes.h"

namespace scoring {
namespace {

std::string numberList(const std::vector<int>& numbers) {
    std::string text;
    for (int number : numbers)
        text += (text.empty() ? "" : ", ") + std::to_string(number);
    return text;
}

std::string questionsNote(const char* what, const std::vector<int>& questions) {
    return std::string(what) + (questions.size() == 1 ? ": pytanie " : ": pytania ") +
           numberList(questions);
}

std::string unassignedNote(const ResultRow& row) {
    const auto& n = row.numbers;
    if (row.flags.codeFailsCheck)
        return "karta nieprzypisana: liczby " + std::to_string(n[0]) + ";" + std::to_string(n[1]) +
               ";" + std::to_string(n[2]) + ";" + std::to_string(n[3]) +
               " nie są kodem karty (źle odczytany numer?)";
    if (row.flags.codeNotInMap)
        return "karta nieprzypisana: " + sheetCodeText(*decodeSheetCode(n)) +
               " nie występuje w mapie kart";
    return "karta nieprzypisana: nieodczytana, bez studenta w poprawkach";
}

void addSheetNotes(const ResultRow& row, std::vector<std::string>& notes) {
    if (row.flags.absent)
        notes.push_back("brak karty (nieobecny)");
    if (row.flags.unassigned)
        notes.push_back(unassignedNote(row));
    if (row.duplicate())
        notes.push_back("kilka kart studenta: " + numberList(row.flags.otherSheets) +
                        " (bez oceny do wyjaśnienia)");
    if (row.flags.noKey && !row.flags.absent)
        notes.push_back(row.variant ? std::string("wariant ") + variantLetter(*row.variant) +
                                          " bez klucza: nie oceniono"
                                    : std::string("nieznany wariant: nie oceniono"));
    if (row.flags.keyedIn)
        notes.push_back(row.flags.unread ? "odpowiedzi wpisane w poprawkach (karta nieodczytana)"
                                         : "odpowiedzi wpisane w poprawkach");
    if (row.flags.studentCorrected)
        notes.push_back("student przypisany w poprawkach");
}

void addQuestionNotes(const ResultRow& row, std::vector<std::string>& notes) {
    std::vector<int> doubles;
    std::vector<int> ambiguous;
    for (std::size_t q = 0; q < row.questions.size(); ++q) {
        const QuestionResult& question = row.questions[q];
        const int number = static_cast<int>(q) + 1;
        if (question.corrected && !row.flags.keyedIn)
            notes.push_back("poprawiono pytanie " + std::to_string(number) + ": odczyt " +
                            readingText(question.read) + ", poprawka " +
                            optionsText(question.answer));
        if (question.score.outcome == Outcome::doubleMark)
            doubles.push_back(number);
        if (question.score.ambiguous)
            ambiguous.push_back(number);
    }
    if (!doubles.empty())
        notes.push_back(questionsNote("podwójne zaznaczenie", doubles));
    if (!ambiguous.empty())
        notes.push_back(questionsNote("niejednoznaczne zaznaczenie", ambiguous));
    if (row.score && row.score->marksBeyond)
        notes.push_back("zaznaczenia poza pytaniami egzaminu");
}

}  // namespace

std::string readingText(const QuestionMarks& marks) {
    std::string text = optionsText(marks.marked);
    if (marks.ambiguous != 0)
        text += " (niejednoznaczne: " + optionsText(marks.ambiguous) + ")";
    return text;
}

std::vector<std::string> rowNotes(const ResultRow& row) {
    std::vector<std::string> notes;
    addSheetNotes(row, notes);
    addQuestionNotes(row, notes);
    return notes;
}

std::string notesText(const ResultRow& row) {
    std::string text;
    for (const std::string& note : rowNotes(row))
        text += (text.empty() ? "" : "; ") + note;
    return text;
}

}  // namespace scoring
