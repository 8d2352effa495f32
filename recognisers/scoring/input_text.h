// The text files that people write or check by hand (the answer key, the corrections, the sheet
// map): read whole as UTF-8, a byte-order mark allowed, lines ending in LF or CR LF; every error
// names the file and the line.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "recognisers/scoring/wording.h"

namespace scoring {

// "FILE, wiersz 12: what is wrong" ("FILE, line 12: ..."), or "FILE: what is wrong" for the
// file as a whole (line 0); what() is the Polish text.
class InputError : public std::runtime_error {
  public:
    InputError(const std::string& file, int line, const Wording& problem);
    // The whole text with the file and line, in both languages.
    const Wording& message() const { return message_; }

  private:
    explicit InputError(const Wording& message);

    Wording message_;
};

// The InputError of a file that cannot be read: "FILE: nie można odczytać pliku (reason)".
InputError unreadableFile(const std::string& path, const std::string& reason);

// "tekst nie jest zapisany w UTF-8", of a line that is not.
Wording notUtf8();

// A warning about one line of an input that was still used; line 0 for the file as a whole.
struct InputWarning {
    std::string file;
    int line = 0;
    Wording problem;
    bool operator==(const InputWarning&) const = default;
};

// "FILE, wiersz 12: problem", the same form as InputError's text, in both languages.
Wording warningText(const InputWarning& warning);

// The whole content of the regular file at `path`. Throws InputError (line 0) when it cannot be
// read.
std::string readInputFile(const std::string& path);

// readInputFile, or nullopt when nothing stands at the path (ENOENT).
std::optional<std::string> readInputFileIfAny(const std::string& path);

inline constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

struct TextLine {
    int number = 0;         // from 1
    std::string_view text;  // without its line end
};

// The lines of the text after a UTF-8 byte-order mark, split at LF with a CR before it dropped;
// no empty last line after a final line end.
std::vector<TextLine> splitLines(std::string_view text);

// The lines of a part of a text that begins at the beginning of a line, split as splitLines
// splits them (no byte-order mark is looked for), numbered from `firstNumber`.
std::vector<TextLine> linesOf(std::string_view text, int firstNumber);

// The text without blanks and tabs at both ends.
std::string_view trimmed(std::string_view text);

// The text before the first "#" (a comment runs to the line end).
std::string_view withoutComment(std::string_view line);

// The words of the text, separated by blanks, tabs or commas.
std::vector<std::string_view> words(std::string_view text);

// The text with the ASCII capitals A-Z as small letters.
std::string lowerAscii(std::string_view text);

// The whole text as a decimal int (a minus sign allowed); nullopt otherwise.
std::optional<int> wholeNumber(std::string_view text);

// Whether the text is valid UTF-8 throughout.
bool isUtf8(std::string_view text);

}  // namespace scoring
