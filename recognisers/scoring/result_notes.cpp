#include "recognisers/scoring/result_notes.h"

namespace scoring {
namespace {

// Collects the notes as a list, or joins them by "; " straight into one text.
class Notes {
  public:
    explicit Notes(std::vector<std::string>* list) : list_(list) {}
    void add(std::string_view note) {
        if (list_ != nullptr) {
            list_->emplace_back(note);
            return;
        }
        if (!text_.empty())
            text_ += "; ";
        text_ += note;
    }
    std::string& text() { return text_; }

  private:
    std::vector<std::string>* list_;
    std::string text_;
};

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

void addSheetNotes(const ResultRow& row, Notes& notes) {
    if (row.flags.absent)
        notes.add("brak karty (nieobecny)");
    if (row.flags.unassigned)
        notes.add(unassignedNote(row));
    if (row.duplicate())
        notes.add("kilka kart studenta: " + numberList(row.flags.otherSheets) +
                  " (bez oceny do wyjaśnienia)");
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
    std::vector<int> doubles;
    std::vector<int> ambiguous;
    const std::size_t questions = row.score ? row.questions.size() : 0;
    for (std::size_t q = 0; q < questions; ++q) {
        const QuestionResult& question = row.questions[q];
        const int number = static_cast<int>(q) + 1;
        if (question.corrected && !row.flags.keyedIn)
            notes.add("poprawiono pytanie " + std::to_string(number) + ": odczyt " +
                      readingText(question.read) + ", poprawka " + optionsText(question.answer));
        const QuestionScore& score = row.score->questions[q];
        if (score.outcome == Outcome::doubleMark)
            doubles.push_back(number);
        if (score.ambiguous)
            ambiguous.push_back(number);
    }
    if (!doubles.empty())
        notes.add(questionsNote("podwójne zaznaczenie", doubles));
    if (!ambiguous.empty())
        notes.add(questionsNote("niejednoznaczne zaznaczenie", ambiguous));
    if (row.score && row.score->marksBeyond)
        notes.add("zaznaczenia poza pytaniami egzaminu");
}

}  // namespace

std::string readingText(const QuestionMarks& marks) {
    std::string text = optionsText(marks.marked);
    if (marks.ambiguous != 0)
        text += " (niejednoznaczne: " + optionsText(marks.ambiguous) + ")";
    return text;
}

std::vector<std::string> rowNotes(const ResultRow& row) {
    std::vector<std::string> list;
    Notes notes(&list);
    addSheetNotes(row, notes);
    addQuestionNotes(row, notes);
    return list;
}

std::string notesText(const ResultRow& row) {
    Notes notes(nullptr);
    addSheetNotes(row, notes);
    addQuestionNotes(row, notes);
    return std::move(notes.text());
}

}  // namespace scoring
