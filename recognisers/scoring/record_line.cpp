#include "recognisers/scoring/record_line.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace scoring {
namespace {

constexpr int questionsRecorded = recordedAnswers / 5;

// Reads an int at `at` up to `separator`, stepping over it.
bool readNumber(std::string_view line, std::size_t& at, char separator, int& value) {
    const char* begin = line.data() + at;
    const char* end = line.data() + line.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop == begin || stop == end || *stop != separator)
        return false;
    at = static_cast<std::size_t>(stop - line.data()) + 1;
    return true;
}

// Reads answer value i at `at` and the separator after it (none after the last value).
bool readValue(std::string_view text, std::size_t& at, int i, SheetRecord& record) {
    if (at < text.size() && text[at] == '-' && at + 1 < text.size() && text[at + 1] == '1') {
        record.answers[i] = -1;
        at += 2;
    } else if (at < text.size() && (text[at] == '0' || text[at] == '1')) {
        record.answers[i] = static_cast<std::int8_t>(text[at] - '0');
        at += 1;
    } else {
        return false;
    }
    if (i + 1 == recordedAnswers)
        return true;
    const char separator = (i + 1) % 5 == 0 ? ':' : '-';
    if (at >= text.size() || text[at] != separator)
        return false;
    ++at;
    return true;
}

// Reads question q at `at` when it is five plain values "v-v-v-v-v" (each 0 or 1) and the ":"
// after it (the end of the text after the last question); false, with nothing read, otherwise.
bool readPlainQuestion(std::string_view text, std::size_t& at, int q, SheetRecord& record) {
    const bool last = q + 1 == questionsRecorded;
    const std::size_t length = last ? 9 : 10;
    if constexpr (std::endian::native != std::endian::little)
        return false;
    if (text.size() - at < length || (last && text.size() - at != length))
        return false;
    std::uint64_t first8;  // byte k of the text at bits 8k..8k+7
    std::memcpy(&first8, text.data() + at, sizeof first8);
    constexpr std::uint64_t oddBytes = 0xFF00FF00FF00FF00;
    constexpr std::uint64_t dashes = 0x2D002D002D002D00;      // "-" at bytes 1, 3, 5, 7
    constexpr std::uint64_t digitsBut1 = 0x00FE00FE00FE00FE;  // what "0" and "1" share
    constexpr std::uint64_t zeros = 0x0030003000300030;
    const char fifth = text[at + 8];
    if ((first8 & oddBytes) != dashes || (first8 & digitsBut1) != zeros ||
        (fifth != '0' && fifth != '1') || (!last && text[at + 9] != ':'))
        return false;
    for (int o = 0; o < 4; ++o)
        record.answers[q * 5 + o] = static_cast<std::int8_t>((first8 >> (16 * o)) & 1);
    record.answers[q * 5 + 4] = static_cast<std::int8_t>(fifth - '0');
    at += length;
    return true;
}

bool readAnswers(std::string_view text, SheetRecord& record, AnswerReading reading) {
    std::size_t at = 0;
    for (int q = 0; q < questionsRecorded; ++q) {
        if (reading == AnswerReading::byQuestion && readPlainQuestion(text, at, q, record))
            continue;
        for (int i = q * 5; i < q * 5 + 5; ++i) {
            if (!readValue(text, at, i, record))
                return false;
        }
    }
    return at == text.size();
}

}  // namespace

bool parseRecordLine(std::string_view line, SheetRecord& record, AnswerReading reading) {
    const std::size_t imageEnd = line.find(';');
    if (imageEnd == 0 || imageEnd == std::string_view::npos)
        return false;
    record.image = line.substr(0, imageEnd);
    std::size_t at = imageEnd + 1;
    if (!readNumber(line, at, ';', record.number) || record.number < 1)
        return false;
    for (int& number : record.numbers) {
        if (!readNumber(line, at, ';', number))
            return false;
    }
    return readAnswers(line.substr(at), record, reading);
}

}  // namespace scoring
