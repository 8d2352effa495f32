/*
 * Cuts a text at its first code 0 and reads single quoted fields, moving the caller's position
 * along.
 */
#include "protocols/pole_w_cudzyslowie.h"

namespace protocols {

std::string_view DoKoncaTekstu(std::string_view tekst) {
    // Without a code 0, find gives npos and substr keeps the whole text.
    return tekst.substr(0, tekst.find('\0'));
}

std::string CzytajPoleWCudzyslowie(std::string_view tekst, std::size_t& pozycja, char cudzyslow,
                                   bool* zamkniete) {
    std::string pole;
    if (zamkniete != nullptr)
        *zamkniete = false;
    ++pozycja;
    while (pozycja < tekst.size()) {
        // From position 0, "a""b";c gives a"b and leaves pozycja at 6, on the semicolon.
        const char znak = tekst[pozycja++];
        if (znak != cudzyslow) {
            pole += znak;
        } else if (pozycja < tekst.size() && tekst[pozycja] == cudzyslow) {
            pole += cudzyslow;
            ++pozycja;
        } else {
            if (zamkniete != nullptr)
                *zamkniete = true;
            break;
        }
    }
    return pole;
}

}  // namespace protocols
