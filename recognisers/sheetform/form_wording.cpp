/*
 * Holds the fixed texts of the form in both languages, and the helpers that print a page's numbers
 * and vet a title. wordingFor hands out references to constants that live as long as the program,
 * so callers need no copy.
 */
#include "recognisers/sheetform/form_wording.h"

#include <stdexcept>

namespace sheetform {
namespace {

// The members are filled by position, in the order of FormWording. Swapped strings would still
// compile, so keep both languages in step.
const FormWording polish{
    "Karta odpowiedzi",
    "Jak wypełnić kartę",
    {
        "Zaznacz odpowiedź, zamalowując całe kółko ciemnym długopisem. Wyraźny krzyżyk "
        "w kółku też jest zaznaczeniem.",
        "W każdym wierszu odpowiedzi A–E idą od lewej do prawej. Pozostałe kółka zostaw "
        "puste.",
        "Nie pisz w kółkach ani obok nich, w polach numeru ani przy narożnych kwadratach.",
        "Zaznaczenia nie da się wymazać ani anulować. Nie poprawiaj obwódek kółek: "
        "pogrubiona obwódka jest odczytywana jako zaznaczenie.",
    },
    "Numery arkusza",
    "Pola nadrukowane – nie zaznaczaj ich.",
};

const FormWording english{
    "Answer sheet",
    "How to fill in this sheet",
    {
        "Mark an answer by filling its whole circle with a dark pen. A clear cross in the "
        "circle is a mark too.",
        "In every row the options A–E run from left to right. Leave all other circles "
        "empty.",
        "Do not write in or next to the circles, in the number fields or near the corner "
        "squares.",
        "A mark cannot be erased or cancelled. Do not go over the outline of a circle: "
        "a heavy outline reads as a mark.",
    },
    "Sheet numbers",
    "Printed fields – do not mark them.",
};

}  // namespace

// Anything but English gets the Polish wording, so a further language needs a branch here.
const FormWording& wordingFor(Language language) {
    return language == Language::English ? english : polish;
}

// The result is also valid input for parseNumbersLine, which trims the blank after each semicolon.
std::string numbersInDigits(const SheetNumbers& numbers) {
    std::string text;
    for (std::size_t n = 0; n < numbers.size(); ++n) {
        text += (n == 0 ? "" : "; ") + std::to_string(numbers[n]);
    }
    return text;
}

void checkTitle(const std::string& title) {
    for (const char c : title) {
        // Without the cast, a UTF-8 byte such as 0xC4 would be negative where char is signed,
        // hence below 0x20, and Polish letters would be refused. 0x7F (delete) is the one ASCII
        // control character above that range.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            throw std::invalid_argument("the title must be one line without control characters");
    }
}

}  // namespace sheetform
