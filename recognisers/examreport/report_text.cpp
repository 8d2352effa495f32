/*
 * Words the analysis for a reader in Polish or English: numbers with the language's decimal sign,
 * the reason a figure is undefined, and the remark behind each question flag. decimalText does the
 * number formatting that figureHtml and the flag remarks build on. The flags are decided before
 * they get here; flagText just explains them, so the limits it quotes are fixed text and have to
 * be kept in step with the code that sets the flags.
 */
#include "recognisers/examreport/report_text.h"

#include <cmath>
#include <cstdio>

namespace examreport {

using recognisers::in;
using scoring::QuestionFlag;
using scoring::Undefined;

// Rounds before printing, so halves go away from zero: 0.125 to two places becomes 0.13, where
// printf alone would commonly give 0.12 for the exact tie.
std::string decimalText(double value, int decimals, Language language) {
    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(value * scale) / scale;
    // A small negative rounds to negative zero, which equals 0 and is replaced by plain zero:
    // -0.004 to two places prints as 0.00 without a sign.
    if (rounded == 0)
        rounded = 0;  // no "-0"
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, rounded);
    std::string result = text;
    if (language == Language::polish) {
        // With 0 decimals there is no point to replace, hence the check.
        if (const auto point = result.find('.'); point != std::string::npos)
            result[point] = ',';
    }
    return result;
}

std::string pointsText(scoring::Points points, Language language) {
    return scoring::pointsText(points, language == Language::polish ? ',' : '.');
}

const char* undefinedText(Undefined why, Language language) {
    // There is no default case, so a compiler that warns about unhandled enumerators will point
    // out a new reason; the return after the switch covers a value outside the enumeration.
    switch (why) {
        case Undefined::none:
            return "";
        case Undefined::noStudents:
            return in(language, {"brak ocenionych studentów", "no graded students"});
        case Undefined::oneStudent:
            return in(language, {"jeden student", "one student only"});
        case Undefined::noVariance:
            return in(language, {"wszyscy ten sam wynik", "everyone scored alike"});
        case Undefined::noSpreadOfTotal:
            return in(language, {"sumy bez zróżnicowania", "no spread of the sums"});
        case Undefined::groupsOverlap:
            return in(language, {"grupy się pokrywają (remisy)", "the groups overlap (ties)"});
        case Undefined::tooFewQuestions:
            return in(language, {"mniej niż 2 pytania", "fewer than 2 questions"});
        case Undefined::noPoints:
            return in(language, {"pytanie za 0 pkt", "a question of 0 points"});
        case Undefined::cancelled:
            return in(language, {"anulowane", "cancelled"});
    }
    return "";
}

// The result is HTML in the undefined case, a dash with the reason in small print, so it goes into
// the page as it is; escaping it would show the tags.
std::string figureHtml(const scoring::Figure& figure, int decimals, Language language) {
    if (figure.defined())
        return decimalText(figure.value, decimals, language);
    return std::string("<span class=\"na\">—<small>") + undefinedText(figure.undefined, language) +
           "</small></span>";
}

namespace {

std::string optionLetters(scoring::Options options) {
    std::string letters;
    for (int o = 0; o < scoring::optionCount; ++o) {
        // Bit 0 stands for A, bit 1 for B and so on: the mask 10, binary 1010, gives "B, D".
        if ((options >> o) & 1) {
            letters += letters.empty() ? "" : ", ";
            letters += static_cast<char>('A' + o);
        }
    }
    return letters;
}

// Shared by the two flags for a low value. A negative value gets its own wording, since it means
// the weaker students did better and points at the key. The other wording assumes the flag was
// raised below 0.1; that limit is not tested here.
std::string belowText(const char* name, const scoring::Figure& figure, Language language) {
    const std::string value = decimalText(figure.value, 2, language);
    if (figure.value < 0)
        return std::string(name) + " = " + value +
               in(language, {" (ujemne): słabsi odpowiadają lepiej niż mocniejsi — sprawdź klucz",
                             " (negative): the weaker students do better than the stronger — "
                             "check the key"});
    return std::string(name) + " = " + value +
           in(language, {" poniżej 0,1: pytanie słabo odróżnia mocniejszych od słabszych — "
                         "sprawdź klucz",
                         " below 0.1: the question hardly tells the stronger students from the "
                         "weaker — check the key"});
}

}  // namespace

// Only the figure belonging to the flag is read, without a check that it is defined, so a flag
// must come with the question it was raised for.
std::string flagText(QuestionFlag flag, const scoring::QuestionAnalysis& q, Language language) {
    switch (flag) {
        case QuestionFlag::cancelled:
            return in(language, {"anulowane: pominięte we wskaźnikach testu",
                                 "cancelled: left out of the test's figures"});
        case QuestionFlag::sameForEveryone:
            return in(language, {"wszyscy uzyskali ten sam wynik: pytanie nikogo nie odróżnia",
                                 "every student scored alike: the question tells nobody apart"});
        case QuestionFlag::lowDiscrimination:
            return belowText("D", q.discrimination, language);
        case QuestionFlag::lowCorrelation:
            return belowText(in(language, {"korelacja", "the correlation"}), q.correlation,
                             language);
        case QuestionFlag::upperPrefersWrong:
            return in(language, {"górna grupa częściej wybierała błędną odpowiedź ",
                                 "the upper group chose the wrong option "}) +
                   optionLetters(q.upperDrawn) +
                   in(language, {" niż poprawną — sprawdź klucz i treść (czy nie jest też "
                                 "poprawna?)",
                                 " more often than a right one — check the key and the wording "
                                 "(is it right too?)"});
        case QuestionFlag::veryEasy:
            // For p = 0.97 the Polish text starts "p = 0,97 powyżej 0,95"; the quoted limit is
            // written by hand with each language's decimal sign.
            return "p = " + decimalText(q.difficulty.value, 2, language) +
                   in(language, {" powyżej 0,95: bardzo łatwe — czy pytanie jest potrzebne?",
                                 " above 0.95: very easy — is the question needed?"});
        case QuestionFlag::veryHard:
            return "p = " + decimalText(q.difficulty.value, 2, language) +
                   in(language, {" poniżej 0,2: bardzo trudne — sprawdź klucz i treść",
                                 " below 0.2: very hard — check the key and the wording"});
    }
    return "";
}

}  // namespace examreport
