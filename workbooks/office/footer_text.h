#pragma once
// The page footer of an Excel 97 sheet and the text of its left part. The file keeps the
// whole footer as one text of at most 255 characters, its three parts after the codes &L, &C
// and &R, with "&" doubled in their texts and a field such as the page number as a code of two
// characters.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace office {

inline constexpr std::size_t excelFooterLength = 255;

// The characters of the footer the left part may take beside a centre and a right part of
// these lengths (as the office shows them, a field by its value): each of their characters is
// counted as two, which neither a doubled "&" nor a field's code exceeds.
std::size_t leftFooterRoom(std::size_t centreLength, std::size_t rightLength);

// The characters a text of a part takes in the footer (Windows-1250, "&" doubled).
std::size_t footerLength(std::string_view text);

// The text if `holds` accepts it; otherwise its longest beginning, without blanks at its end,
// followed by `mark` that `holds` accepts (the mark alone when none is).
std::string shortenedToHold(const std::string& text, const std::string& mark,
                            const std::function<bool(const std::string&)>& holds);

}  // namespace office
