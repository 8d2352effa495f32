#include "field_cutout.h"

#include <cstdint>

namespace {

// Low `count` bits set, for count 0 to 32.
uint32_t lowBits(int count) {
    return count >= 32 ? ~0u : (1u << count) - 1;
}

// The 32 pixels (x .. x + 31) of one sheet row as a word; pixels outside 0 .. width - 1 are 0.
uint32_t rowBitsAt(const uint32_t* row, int wordsPerRow, int width, int x) {
    if (x >= width || x + 32 <= 0)
        return 0;
    const int firstWord = x >= 0 ? x / 32 : -1 - (-1 - x) / 32;
    const int shift = x - firstWord * 32;
    const uint64_t low = firstWord >= 0 ? row[firstWord] : 0;
    const uint64_t high = firstWord + 1 < wordsPerRow ? row[firstWord + 1] : 0;
    uint32_t bits = static_cast<uint32_t>(((high << 32) | low) >> shift);
    if (x < 0)
        bits &= ~lowBits(-x);
    if (width - x < 32)
        bits &= lowBits(width - x);
    return bits;
}

}  // namespace

void cutOut(const Space2d::Set& sheet, int left, int bottom, Space2d::Set& field) {
    const Space2d& sheetGrid = sheet.space();
    const Space2d& fieldGrid = field.space();
    const int sheetWordsPerRow = sheetGrid.paddedBitWidth[0] / 32;
    const int fieldWordsPerRow = fieldGrid.paddedBitWidth[0] / 32;
    const int fieldWidth = fieldGrid.width;
    for (int j = 0; j < fieldGrid.paddedBitWidth[1]; ++j) {
        const int y = bottom + j;
        if (y < 0 || y >= sheetGrid.paddedBitWidth[1])
            continue;
        const uint32_t* sheetRow = sheet.words + static_cast<std::size_t>(y) * sheetWordsPerRow;
        uint32_t* fieldRow = field.words + static_cast<std::size_t>(j) * fieldWordsPerRow;
        for (int k = 0; k < fieldWordsPerRow; ++k) {
            const uint32_t bits =
                rowBitsAt(sheetRow, sheetWordsPerRow, sheetGrid.width, left + 32 * k);
            fieldRow[k] = bits & lowBits(fieldWidth - 32 * k);
        }
    }
}
