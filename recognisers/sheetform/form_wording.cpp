/*
 * Holds the form's fixed texts in Polish and English and builds the captions and instruction
 * paragraphs from them. wordingFor hands out a reference to one of two constants, and the other
 * functions take that wording as an argument, so none of them depends on the language. Captions
 * are made by filledIn, which matches values to placeholders by order alone. A changed pattern
 * must therefore keep its placeholders in the order in which the caption functions pass their
 * values.
 */
#include "recognisers/sheetform/form_wording.h"

#include <stdexcept>

namespace sheetform {
namespace {

// The texts are matched to FormWording's fields by position. Nearly all are strings, so two
// swapped lines would still compile and print in the wrong place.
const FormWording polish{
    "Karta odpowiedzi",
    "Jak wypełnić kartę",
    "Wpisz powyżej imię i nazwisko oraz numer albumu i podpisz kartę.",
    "Sprawdź, czy powyżej stoją Twoje imię, nazwisko i numer albumu, i podpisz kartę. Jeśli "
    "nie są Twoje, poproś osobę pilnującą egzaminu o Twoją kartę.",
    {
        "Zaznacz odpowiedź, zamalowując całe kółko ciemnym długopisem. Wyraźny krzyżyk "
        "w kółku też jest zaznaczeniem.",
        "W każdym wierszu odpowiedzi A–E idą od lewej do prawej. Pozostałe kółka zostaw "
        "puste.",
        "Nie pisz w kółkach ani obok nich, w polu numeru karty ani przy narożnych kwadratach.",
        "Zaznaczenia nie da się wymazać ani anulować. Nie poprawiaj obwódek kółek: "
        "pogrubiona obwódka jest odczytywana jako zaznaczenie.",
        "Pomyłka? Nie poprawiaj jej na karcie. Poproś osobę pilnującą egzaminu o nową kartę, "
        "przenieś na nią swoje odpowiedzi i oddaj jej zepsutą kartę.",
    },
    "Numer karty – wypełnia komputer, nie zaznaczaj",
    "Imię i nazwisko",
    "Nr albumu",
    "Podpis",
    "Numery karty: %s",
    "Karta nr %d, wariant %c",
};

// Needs the same placeholders in the same order as the Polish texts: one for the numbers, and the
// serial before the variant letter.
const FormWording english{
    "Answer sheet",
    "How to fill in this sheet",
    "Write your name and student number above and sign the sheet.",
    "Check that the name and student number above are yours, and sign the sheet. If they "
    "are not yours, ask the invigilator for your sheet.",
    {
        "Mark an answer by filling its whole circle with a dark pen. A clear cross in the "
        "circle is a mark too.",
        "In every row the options A–E run from left to right. Leave all other circles "
        "empty.",
        "Do not write in or next to the circles, in the sheet number field or near the corner "
        "squares.",
        "A mark cannot be erased or cancelled. Do not go over the outline of a circle: "
        "a heavy outline reads as a mark.",
        "Made a mistake? Do not correct it on the sheet. Ask the invigilator for a new sheet, "
        "copy your answers onto it and hand the spoilt sheet back.",
    },
    "Sheet number – filled in by the computer, do not mark",
    "Name",
    "Student number",
    "Signature",
    "Sheet numbers: %s",
    "Sheet no. %d, variant %c",
};

// The pattern with its one "%s", "%d" or "%c" ... replaced in order by the values.
std::string filledIn(const std::string& pattern, const std::vector<std::string>& values) {
    std::string text;
    // The next value to use. "Sheet no. %d, variant %c" with "7" and "B" becomes "Sheet no. 7,
    // variant B".
    std::size_t next = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // The letter after the percent sign is not looked at. A percent sign at the very end, or
        // one met after the values have run out, is copied as it stands. Inserted values are not
        // scanned again, so a percent sign in one is kept.
        if (pattern[i] == '%' && i + 1 < pattern.size() && next < values.size()) {
            text += values[next++];
            // Moves onto the placeholder's letter; the loop's own step then passes it.
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace

const FormWording& wordingFor(Language language) {
    // Polish is the fallback for every value other than English.
    return language == Language::English ? english : polish;
}

std::vector<std::string> instructionParagraphs(const FormWording& wording, FormKind kind) {
    // Only the first paragraph depends on the kind; the others follow in the order of the wording.
    std::vector<std::string> paragraphs{kind == FormKind::blank ? wording.fillInYourName
                                                                : wording.checkYourName};
    paragraphs.insert(paragraphs.end(), wording.instructions.begin(), wording.instructions.end());
    return paragraphs;
}

std::string numbersInDigits(const SheetNumbers& numbers) {
    std::string text;
    for (std::size_t n = 0; n < numbers.size(); ++n) {
        // The separator goes before each number but the first, so none is left at the end.
        text += (n == 0 ? "" : "; ") + std::to_string(numbers[n]);
    }
    return text;
}

std::string numbersCaption(const FormWording& wording, const SheetNumbers& numbers) {
    // The numbers are joined into one value because the pattern has a single placeholder for them
    // all.
    return filledIn(wording.numbersCaption, {numbersInDigits(numbers)});
}

std::string sheetCaption(const FormWording& wording, int serial, char variantLetter) {
    // The letter is made a one-character string, since to_string would print its character code,
    // 66 for 'B' in ASCII.
    return filledIn(wording.sheetCaption, {std::to_string(serial), std::string(1, variantLetter)});
}

void checkTitle(const std::string& title) {
    for (const char c : title) {
        // Where char is signed, the bytes of non-ASCII letters are negative and would pass for
        // control characters: 0xC5, the first byte of "ż", would be -59. The cast keeps them above
        // 0x20. An empty title passes.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            throw std::invalid_argument("the title must be one line without control characters");
    }
}

}  // namespace sheetform
