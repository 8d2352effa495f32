/*
 * Counts footer characters and shortens a text until a test supplied by the caller accepts it. The
 * test alone decides what fits, so the search knows nothing of fonts or limits.
 */
#include "workbooks/office/footer_text.h"

#include <algorithm>

namespace office {

namespace {

constexpr std::size_t partCodeLength = 2;  // &L, &C or &R

}  // namespace

std::size_t leftFooterRoom(std::size_t centreLength, std::size_t rightLength) {
    // A centre of 10 and a right part of 5 characters take 4 + 30 = 34, which leaves 255 - 34 - 2
    // = 219.
    const std::size_t others = 2 * partCodeLength + 2 * (centreLength + rightLength);
    // Compared before subtracting, because an unsigned difference below zero would wrap to a huge
    // room.
    return others + partCodeLength >= excelFooterLength
               ? 0
               : excelFooterLength - others - partCodeLength;
}

std::size_t footerLength(std::string_view text) {
    return text.size() + static_cast<std::size_t>(std::count(text.begin(), text.end(), '&'));
}

std::string shortenedToHold(const std::string& text, const std::string& mark,
                            const std::function<bool(const std::string&)>& holds) {
    if (holds(text))
        return text;
    const auto beginning = [&](std::size_t length) {
        std::string shortened = text.substr(0, length);
        // For nothing but blanks the search gives npos, and npos + 1 is 0, so everything is
        // erased.
        shortened.erase(shortened.find_last_not_of(' ') + 1);
        return shortened + mark;
    };
    // The longest beginning that holds, found by halving: holding only gets harder with length.
    std::size_t fits = 0;
    std::size_t tooLong = text.size();
    // The length in fits was accepted or is 0, and tooLong was refused.
    while (tooLong - fits > 1) {
        const std::size_t middle = fits + (tooLong - fits) / 2;
        if (holds(beginning(middle)))
            fits = middle;
        else
            tooLong = middle;
    }
    return beginning(fits);
}

}  // namespace office
