// The notes of a result row as people read them (Polish): why it has no grade, what was
// corrected, which questions to look at.
#pragma once

#include <string>

#include "recognisers/scoring/exam_results.h"

namespace scoring {

// What the record shows for one question: "AC", "-", "- (niejednoznaczne: B)".
std::string readingText(const QuestionMarks& marks);

// Each note of the row, in a fixed order, joined by "; ": "brak karty (nieobecny)", "karta
// nieprzypisana: ...", "kilka kart studenta: 3, 4", "wariant C bez klucza: nie oceniono",
// "odpowiedzi wpisane w poprawkach", "student przypisany w poprawkach", "poprawiono pytanie 12:
// odczyt C, poprawka B", "podwójne zaznaczenie: pytania 3, 17", "niejednoznaczne zaznaczenie:
// pytania 5", "zaznaczenia poza pytaniami egzaminu".
std::string notesText(const ResultRow& row);

}  // namespace scoring
