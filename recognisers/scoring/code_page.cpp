/*
 * Converts text between UTF-8 and the code page of the protocol files, with ICU's UTF-16 string as
 * the step between. The outward way can lose characters and reports it; the way back hands the
 * decoding to the protocols' own function.
 */
#include "recognisers/scoring/code_page.h"

#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/icu_converter.h"
#include "protocols/tekst_polski.h"

namespace scoring {

std::string toCp1250(std::string_view utf8, bool& replaced) {
    UErrorCode status = U_ZERO_ERROR;
    const platform::IcuConverter converter(ucnv_open(protocols::KodowanieProtokolow, &status));
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("cannot open the converter of ") +
                                 protocols::KodowanieProtokolow + ": " + u_errorName(status));
    ucnv_setSubstChars(converter.get(), "?", 1, &status);
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    // One UTF-16 unit gives at most one byte, so this size suffices: "aż" is 3 bytes of UTF-8, 2
    // units and 2 bytes here. A surrogate pair is 2 units but one "?", hence the resize below.
    std::string out(static_cast<std::size_t>(text.length()), '\0');
    const int32_t length =
        text.extract(out.data(), static_cast<int32_t>(out.size()), converter.get(), status);
    out.resize(static_cast<std::size_t>(length));
    // Every character of the code page is one byte, so any "?" beyond the text's own is a
    // character that was replaced.
    replaced = std::count(out.begin(), out.end(), '?') != std::count(utf8.begin(), utf8.end(), '?');
    return out;
}

std::string fromCp1250(std::string_view cp1250) {
    std::string out;
    protocols::ZCp1250(cp1250).toUTF8String(out);
    return out;
}

}  // namespace scoring
