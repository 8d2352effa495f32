/*
 * Converts whole strings between Windows-1250 and UTF-16 with an ICU converter opened for each
 * non-empty call, so no conversion state passes from one call to the next. Both directions size
 * the output by the input, let ICU fill it and cut it to the length ICU reports.
 */
#include "workbooks/office/cp1250.h"

#include <unicode/ucnv.h>

#include "platform/icu_converter.h"
#include "workbooks/office/office.h"

namespace office {
namespace {

platform::IcuConverter openCp1250() {
    UErrorCode status = U_ZERO_ERROR;
    platform::IcuConverter converter(ucnv_open("windows-1250", &status));
    if (U_FAILURE(status))
        throw Error("no Windows-1250 converter");
    ucnv_setSubstChars(converter.get(), "?", 1, &status);
    return converter;
}

// ICU gives a mere warning when the output fills the buffer and leaves no place for a terminating
// zero; U_FAILURE lets warnings pass.
void check(UErrorCode status) {
    if (U_FAILURE(status))
        throw Error(std::string("Windows-1250 conversion failed: ") + u_errorName(status));
}

}  // namespace

std::u16string decodeCp1250(std::string_view bytes) {
    if (bytes.empty())
        return {};
    auto converter = openCp1250();
    std::u16string text(bytes.size(), u'\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        ucnv_toUChars(converter.get(), text.data(), static_cast<int32_t>(text.size()), bytes.data(),
                      static_cast<int32_t>(bytes.size()), &status);
    check(status);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::string encodeCp1250(std::u16string_view text) {
    if (text.empty())
        return {};
    auto converter = openCp1250();
    // One byte per UTF-16 unit is enough, since the code page is single-byte.
    std::string bytes(text.size(), '\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        ucnv_fromUChars(converter.get(), bytes.data(), static_cast<int32_t>(bytes.size()),
                        text.data(), static_cast<int32_t>(text.size()), &status);
    check(status);
    bytes.resize(static_cast<std::size_t>(length));
    return bytes;
}

}  // namespace office
