/*
 * Turns one correction into a line of text: the decision first, worded by its kind, then the
 * automatic reading in brackets if there is one.
 */
#include "recognisers/sheetreview/correction_text.h"

#include "imagecore/string_append.h"
#include "recognisers/scoring/answer_key.h"

namespace sheetreview {

using scoring::Correction;

std::string correctionText(const Correction& c, Language language) {
    std::string text;
    switch (c.kind) {
        case Correction::Kind::answer:
            // at(0) throws std::out_of_range when the correction holds no answer, instead of
            // reading past the list.
            text << in(language, {"pytanie ", "question "}) << c.question << ": "
                 << scoring::optionsText(c.answers.at(0));
            break;
        case Correction::Kind::answers:
            text << in(language, {"wpisane odpowiedzi: ", "answers keyed in: "});
            // The position in the list stands for the question, so the order must be kept.
            for (std::size_t q = 0; q < c.answers.size(); ++q)
                text << (q ? " " : "") << scoring::optionsText(c.answers[q]);
            break;
        case Correction::Kind::student:
            text << in(language, {"student ", "student "}) << c.album;
            break;
        case Correction::Kind::skip:
            text << in(language, {"karta pominięta", "sheet left out"});
            break;
    }
    // An empty reading leaves the brackets out altogether.
    if (!c.reading.empty())
        text << in(language, {" (odczyt: ", " (read: "}) << c.reading << ")";
    return text;
}

}  // namespace sheetreview
