/*
 * Reads or measures the decoded bytes of a stream up to a byte budget, and counts the bytes that
 * pass through a wrapped stream. readWithin and lengthWithin share the loop in readChunks and
 * differ in what they do with a chunk: one appends it, the other adds up its size.
 */
#include "recognisers/sheetimport/stream_budget.h"

#include <algorithm>
#include <functional>

namespace sheetimport {

namespace {

constexpr std::size_t chunk = std::size_t{1} << 16;

// Hands the decoded bytes of `str` to `take` chunk by chunk; false once more than `budget` came.
bool readChunks(Stream* str, std::size_t budget,
                const std::function<void(const unsigned char*, std::size_t)>& take) {
    unsigned char buffer[chunk];
    std::size_t total = 0;
    bool within = true;
    str->reset();
    // At the top of the loop `total` is at most `budget`, so the subtraction cannot wrap. With a
    // budget of 10 the first call asks for 11 bytes: 11 are too many, while after 10 the next call
    // asks for 1 and gets none.
    for (;;) {
        // One byte past the budget tells that there is more.
        const std::size_t wanted = budget - total < chunk ? budget - total + 1 : chunk;
        const int got = str->doGetChars(static_cast<int>(wanted), buffer);
        if (got <= 0)
            break;
        total += static_cast<std::size_t>(got);
        // The chunk that crosses the budget is not handed on, so `take` sees no more than `budget`
        // bytes.
        if (total > budget) {
            within = false;
            break;
        }
        take(buffer, static_cast<std::size_t>(got));
    }
    str->close();
    return within;
}

}  // namespace

std::optional<std::vector<unsigned char>> readWithin(Stream* str, std::size_t budget) {
    std::vector<unsigned char> bytes;
    if (!readChunks(str, budget, [&bytes](const unsigned char* data, std::size_t size) {
            bytes.insert(bytes.end(), data, data + size);
        }))
        return std::nullopt;
    return bytes;
}

std::optional<std::size_t> lengthWithin(Stream* str, std::size_t budget) {
    std::size_t length = 0;
    if (!readChunks(str, budget,
                    [&length](const unsigned char*, std::size_t size) { length += size; }))
        return std::nullopt;
    return length;
}

std::size_t encodedImageBudget(int width, int height, int components, int bits) {
    const std::size_t samples = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                                static_cast<std::size_t>(components);
    // A grey 8-bit image of 1000 x 1000 gives 2 * 8000007 / 8 = 2000001, plus 1048576, so 3048577
    // bytes.
    return 2 * (samples * static_cast<std::size_t>(bits) + 7) / 8 + (std::size_t{1} << 20);
}

void CountingStream::reset() {
    str_->reset();
    // The count starts again with the stream, so a second reading is not added to the first.
    count_ = 0;
}

int CountingStream::getChar() {
    const int c = str_->getChar();
    if (c != EOF)
        ++count_;
    return c;
}

int CountingStream::getChars(int nChars, unsigned char* buffer) {
    const int got = str_->doGetChars(nChars, buffer);
    // A negative result counts as no bytes; cast unchanged it would become a huge number.
    count_ += static_cast<std::size_t>(std::max(got, 0));
    return got;
}

}  // namespace sheetimport
