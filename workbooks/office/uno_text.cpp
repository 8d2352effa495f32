/*
 * Converts between UNO strings and byte strings in cp1250 or UTF-8, with the cp1250 pair passing
 * through std::u16string.
 */
#include "workbooks/office/uno_text.h"

#include "workbooks/office/cp1250.h"

namespace office {

rtl::OUString fromCp1250(std::string_view bytes) {
    const std::u16string text = decodeCp1250(bytes);
    // Copied unit by unit because sal_Unicode and char16_t may be different types.
    const std::basic_string<sal_Unicode> units(text.begin(), text.end());
    return rtl::OUString(units.data(), static_cast<sal_Int32>(units.size()));
}

std::string toCp1250(const rtl::OUString& text) {
    const std::u16string units(text.getStr(), text.getStr() + text.getLength());
    return encodeCp1250(units);
}

std::string toUtf8(const rtl::OUString& text) {
    const rtl::OString bytes = rtl::OUStringToOString(text, RTL_TEXTENCODING_UTF8);
    return std::string(bytes.getStr(), static_cast<std::size_t>(bytes.getLength()));
}

rtl::OUString fromUtf8(std::string_view text) {
    // The length is passed explicitly, so the view needs no terminating null character.
    return rtl::OStringToOUString(rtl::OString(text.data(), static_cast<sal_Int32>(text.size())),
                                  RTL_TEXTENCODING_UTF8);
}

}  // namespace office
