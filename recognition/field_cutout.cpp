#include "recognition/field_cutout.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace recognition {

namespace {

// Low `count` bits set, for count <= 32 (none for count <= 0).
uint32_t lowBits(int count) {
    return count >= 32 ? ~0u : count <= 0 ? 0u : (1u << count) - 1;
}

// Where the field word k of every row comes from: the two sheet words at `word` and
// `word + 1` (-1 .. words), shifted down by `shift`, then masked by `keep` to the pixels inside
// both the sheet and the field.
struct WordSource {
    int word;
    int shift;
    uint32_t keep;
};

WordSource sourceOf(int x, int sheetWidth, int fieldPixels) {
    const int word = x >= 0 ? x / 32 : -1 - (-1 - x) / 32;
    const uint32_t insideSheet = ~lowBits(-x) & lowBits(sheetWidth - x);
    return {word, x - word * 32, insideSheet & lowBits(fieldPixels)};
}

}  // namespace

void cutOut(const Space2d::Set& sheet, int left, int bottom, Space2d::Set& field) {
    const Space2d& sheetGrid = sheet.space();
    const Space2d& fieldGrid = field.space();
    const int sheetWordsPerRow = sheetGrid.wordsPerRow();
    const int fieldWordsPerRow = fieldGrid.wordsPerRow();
    thread_local std::vector<WordSource> sources;
    sources.clear();
    for (int k = 0; k < fieldWordsPerRow; ++k)
        sources.push_back(sourceOf(left + 32 * k, sheetGrid.width, fieldGrid.width - 32 * k));
    const int firstRow = std::max(0, -bottom);
    const int endRow = std::min(fieldGrid.paddedBitWidth[1], sheetGrid.paddedBitWidth[1] - bottom);
    for (int j = firstRow; j < endRow; ++j) {
        const uint32_t* sheetRow =
            sheet.words + static_cast<std::size_t>(bottom + j) * sheetWordsPerRow;
        uint32_t* fieldRow = field.words + static_cast<std::size_t>(j) * fieldWordsPerRow;
        for (int k = 0; k < fieldWordsPerRow; ++k) {
            const WordSource& from = sources[k];
            if (from.keep == 0)
                continue;
            const bool lowInside = from.word >= 0;
            const bool highInside = from.word + 1 < sheetWordsPerRow;
            const uint64_t low = lowInside ? sheetRow[from.word] : 0;
            const uint64_t high = highInside ? sheetRow[from.word + 1] : 0;
            fieldRow[k] = static_cast<uint32_t>((high << 32 | low) >> from.shift) & from.keep;
        }
    }
}

}  // namespace recognition
