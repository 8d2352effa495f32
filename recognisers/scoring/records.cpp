#include "recognisers/scoring/records.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <memory>
#include <optional>

#include "platform/regular_file.h"
#include "recognisers/scoring/parallel_chunks.h"
#include "recognisers/scoring/record_line.h"

namespace scoring {
namespace {

std::string linesText(const std::vector<int>& lines) {
    std::string text;
    for (int line : lines)
        text += (text.empty() ? "" : ", ") + std::to_string(line);
    return text;
}

// Keeps the last record of each number and reports each number read more than once.
void keepLastOfEachNumber(Records& records, const std::string& file) {
    const auto later = [](const SheetRecord& a, const SheetRecord& b) {
        return a.number >= b.number;
    };
    // Usually every number has one line, in order: nothing to do.
    if (std::adjacent_find(records.sheets.begin(), records.sheets.end(), later) ==
        records.sheets.end())
        return;
    std::stable_sort(
        records.sheets.begin(), records.sheets.end(),
        [](const SheetRecord& a, const SheetRecord& b) { return a.number < b.number; });
    std::vector<SheetRecord> kept;
    kept.reserve(records.sheets.size());
    for (std::size_t i = 0; i < records.sheets.size();) {
        std::size_t last = i;
        std::vector<int> earlier;
        while (last + 1 < records.sheets.size() &&
               records.sheets[last + 1].number == records.sheets[i].number)
            earlier.push_back(records.sheets[last++].line);
        if (!earlier.empty())
            records.warnings.push_back(
                {file,
                 records.sheets[last].line,
                 {"karta " + std::to_string(records.sheets[i].number) +
                      " odczytana ponownie: liczy się ten wiersz, pominięto wiersze " +
                      linesText(earlier),
                  "sheet " + std::to_string(records.sheets[i].number) +
                      " read again: this line counts, the lines " + linesText(earlier) +
                      " were left out"}});
        kept.push_back(std::move(records.sheets[last]));
        i = last + 1;
    }
    records.sheets = std::move(kept);
}

// Bytes of lines parsed by one thread at least.
constexpr std::size_t bytesPerPiece = 1 << 20;

// The text cut into about `count` pieces of whole lines.
std::vector<std::string_view> piecesOf(std::string_view text, std::size_t count) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::size_t wanted = text.size() / std::max<std::size_t>(1, count - pieces.size());
        const std::size_t lineEnd = text.find('\n', std::max<std::size_t>(1, wanted) - 1);
        const std::size_t size = lineEnd == std::string_view::npos ? text.size() : lineEnd + 1;
        pieces.push_back(text.substr(0, size));
        text.remove_prefix(size);
    }
    return pieces;
}

// The records and warnings of one piece of the text, its lines numbered from 1.
struct ParsedPiece {
    std::vector<SheetRecord> sheets;
    std::vector<InputWarning> warnings;
    int lines = 0;
};

// Each piece's sheets are made by the thread that reads them, so that the many records are not
// all made on one thread first.
ParsedPiece parsePiece(std::string_view piece, const std::string& file) {
    ParsedPiece parsed;
    const std::vector<TextLine> lines = linesOf(piece, 1);
    parsed.lines = static_cast<int>(lines.size());
    parsed.sheets.reserve(lines.size());
    for (const TextLine& line : lines) {
        if (trimmed(line.text).empty())
            continue;
        SheetRecord& sheet = parsed.sheets.emplace_back();
        if (!parseRecordLine(line.text, sheet)) {
            parsed.sheets.pop_back();
            parsed.warnings.push_back(
                {file,
                 line.number,
                 {"wiersz nie jest rekordem karty (OBRAZ;NUMER;A;B;C;D;250 odpowiedzi), "
                  "pominięty",
                  "the line is no sheet record (IMAGE;NUMBER;A;B;C;D;250 answers), left out"}});
            continue;
        }
        sheet.line = line.number;
    }
    return parsed;
}

// Bytes read by one thread at least.
constexpr std::size_t bytesPerChunk = 4 << 20;

// Reads the file's first `size` bytes into `bytes`, slices of them on several threads at once;
// the count read, less than `size` when the file was cut short meanwhile.
std::size_t readShared(const platform::InputFile& file, char* bytes, std::size_t size) {
    const unsigned threads = defaultThreads();
    std::vector<char> whole(chunkCount(size, threads, bytesPerChunk), 0);
    std::vector<std::size_t> read(whole.size(), 0);
    forEachChunk(size, threads, bytesPerChunk,
                 [&](std::size_t begin, std::size_t end, unsigned chunk) {
                     std::size_t at = begin;
                     while (at < end) {
                         const ssize_t got =
                             pread(file.descriptor(), bytes + at, end - at, static_cast<off_t>(at));
                         if (got < 0 && errno == EINTR)
                             continue;
                         if (got < 0)
                             throw platform::UnreadableFile(file.path(), errno);
                         if (got == 0)
                             break;
                         at += static_cast<std::size_t>(got);
                     }
                     read[chunk] = at - begin;
                     whole[chunk] = at == end;
                 });
    std::size_t filled = 0;
    for (std::size_t chunk = 0; chunk < whole.size(); ++chunk) {
        filled += read[chunk];
        if (!whole[chunk])
            break;
    }
    return filled;
}

}  // namespace

Records readRecords(std::string_view text, const std::string& file, unsigned threads) {
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    threads = threads == 0 ? defaultThreads() : threads;
    const std::vector<std::string_view> pieces =
        piecesOf(text, chunkCount(text.size(), threads, bytesPerPiece));
    std::vector<ParsedPiece> parsed(pieces.size());
    forEachChunk(pieces.size(), threads, 1, [&](std::size_t begin, std::size_t end, unsigned) {
        for (std::size_t piece = begin; piece < end; ++piece)
            parsed[piece] = parsePiece(pieces[piece], file);
    });
    Records records;
    records.file = file;
    std::size_t count = 0;
    for (const ParsedPiece& piece : parsed)
        count += piece.sheets.size();
    records.sheets.reserve(count);
    int linesBefore = 0;
    for (ParsedPiece& piece : parsed) {
        for (SheetRecord& sheet : piece.sheets) {
            sheet.line += linesBefore;
            records.sheets.push_back(std::move(sheet));
        }
        for (InputWarning& warning : piece.warnings) {
            warning.line += linesBefore;
            records.warnings.push_back(std::move(warning));
        }
        linesBefore += piece.lines;
    }
    // What is left of the pieces is let go on the threads too: a pass over every record.
    forEachChunk(parsed.size(), threads, 1, [&](std::size_t begin, std::size_t end, unsigned) {
        for (std::size_t piece = begin; piece < end; ++piece)
            parsed[piece] = ParsedPiece();
    });
    keepLastOfEachNumber(records, file);
    std::stable_sort(records.warnings.begin(), records.warnings.end(),
                     [](const InputWarning& a, const InputWarning& b) { return a.line < b.line; });
    return records;
}

const SheetRecord* findRecord(const Records& records, int number) {
    const auto found =
        std::lower_bound(records.sheets.begin(), records.sheets.end(), number,
                         [](const SheetRecord& record, int n) { return record.number < n; });
    return found != records.sheets.end() && found->number == number ? &*found : nullptr;
}

Records readRecordsFile(const std::string& path) {
    // Read into memory that is not filled first: records.txt of a large exam is tens of
    // megabytes, and writing it twice costs as much as parsing it.
    try {
        platform::InputFile file(path);
        const auto size = static_cast<std::size_t>(file.size());
        const std::unique_ptr<char[]> bytes(new char[size + 1]);
        // A file that grew meanwhile is read as it was when opened; what was added is left for
        // the next run.
        return readRecords({bytes.get(), readShared(file, bytes.get(), size)}, path);
    } catch (const platform::UnreadableFile& e) {
        throw unreadableFile(path, e.what());
    }
}

}  // namespace scoring
