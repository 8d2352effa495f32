/*
 * Reads whole input files, cuts text into numbered lines, words and numbers, and words the errors
 * in Polish and English. Failures of the platform layer become InputError, and errors and warnings
 * get their place from the same helper. The pieces returned as string_view point into the caller's
 * text, which must outlive them.
 */
#include "recognisers/scoring/input_text.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>

#include "platform/regular_file.h"

namespace scoring {
namespace {

Wording located(const std::string& file, int line, const Wording& problem) {
    if (line <= 0)
        return {file + ": " + problem.polish, file + ": " + problem.english};
    const std::string number = std::to_string(line);
    return {file + ", wiersz " + number + ": " + problem.polish,
            file + ", line " + number + ": " + problem.english};
}

}  // namespace

// Builds the located text once and hands it to the private constructor, so what() and message()
// cannot differ.
InputError::InputError(const std::string& file, int line, const Wording& problem)
    : InputError(located(file, line, problem)) {}

InputError::InputError(const Wording& message)
    : std::runtime_error(message.polish), message_(message) {}

InputError unreadableFile(const std::string& path, const std::string& reason) {
    return InputError(
        path, 0,
        {"nie można odczytać pliku (" + reason + ")", "the file cannot be read (" + reason + ")"});
}

Wording notUtf8() {
    return {"tekst nie jest zapisany w UTF-8", "the text is not in UTF-8"};
}

Wording warningText(const InputWarning& warning) {
    return located(warning.file, warning.line, warning.problem);
}

std::string readInputFile(const std::string& path) {
    try {
        return platform::InputFile(path).readAll();
    } catch (const platform::UnreadableFile& e) {
        throw unreadableFile(path, e.what());
    }
}

std::optional<std::string> readInputFileIfAny(const std::string& path) {
    try {
        return platform::InputFile(path).readAll();
    } catch (const platform::UnreadableFile& e) {
        // Only a missing file counts as none. One that exists but cannot be read, for instance for
        // lack of permission, is still an error.
        if (e.error() == ENOENT)
            return std::nullopt;
        throw unreadableFile(path, e.what());
    }
}

std::vector<TextLine> splitLines(std::string_view text) {
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    return linesOf(text, 1);
}

std::vector<TextLine> linesOf(std::string_view text, int firstNumber) {
    std::vector<TextLine> lines;
    int number = firstNumber - 1;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack a line end. npos must be handled apart: npos + 1 wraps to 0,
        // nothing would be removed and the loop would not end.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back({++number, line});
    }
    return lines;
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    // A character other than blank or tab exists by now, so the second search cannot fail.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string_view withoutComment(std::string_view line) {
    // Without a # find gives npos, and substr then keeps the whole line.
    return line.substr(0, line.find('#'));
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> found;
    std::size_t at = 0;
    while ((at = text.find_first_not_of(" \t,", at)) != std::string_view::npos) {
        // A word at the end of the text has no separator after it; min turns npos into the text's
        // length. Runs of separators give no empty words: "A, B" yields A and B.
        const std::size_t end = std::min(text.find_first_of(" \t,", at), text.size());
        found.push_back(text.substr(at, end - at));
        at = end;
    }
    return found;
}

std::string lowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // Bytes of multi-byte UTF-8 characters lie outside A-Z, so Polish letters pass unchanged.
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    // from_chars stops at the first character that does not fit, so the end must be compared:
    // "12x" parses as 12 but is refused. A leading blank or plus sign and a value too large for
    // int are refused too.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool isUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t i = 0;
    while (i < length) {
        UChar32 c;
        // Moves i past one character and sets c negative for an ill-formed sequence, a truncated
        // one at the end included.
        U8_NEXT(bytes, i, length, c);
        if (c < 0)
            return false;
    }
    return true;
}

}  // namespace scoring
