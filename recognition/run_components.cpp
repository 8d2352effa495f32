#include "recognition/run_components.h"

#include <bit>
#include <cstdint>
#include <utility>

#include "recognition/row_bits.h"

namespace recognition {

namespace {

// Buffers of the last object destroyed on this thread, handed to the next one made.
struct SpareBuffers {
    std::vector<RunComponents::Run> runs;
    std::vector<int> runLabels;
    std::vector<RunComponents::Label> labels;
};
thread_local SpareBuffers spare;

bool sameWords(const uint32_t* a, const uint32_t* b, int count) {
    uint32_t differences = 0;
    for (int k = 0; k < count; ++k)
        differences |= a[k] ^ b[k];
    return differences == 0;
}

}  // namespace

RunComponents::RunComponents(const Space2d::Set& image, Pixels which) {
    runs.swap(spare.runs);
    runLabels.swap(spare.runLabels);
    labels.swap(spare.labels);
    runs.clear();
    runLabels.clear();
    labels.clear();
    if (image.space().width == 0)
        return;
    const uint32_t flip = which == Pixels::set ? 0u : ~0u;
    const bool threeWords = image.space().paddedBitWidth[0] == 96;
    if (which == Pixels::clearOrOnTheBorder)
        threeWords ? scanRows<3, true>(image, flip) : scanRows<0, true>(image, flip);
    else
        threeWords ? scanRows<3, false>(image, flip) : scanRows<0, false>(image, flip);
    flatten();
    for (std::size_t i = 0; i < runs.size(); ++i)
        labels[labels[runLabels[i]].parent].size += (runs[i].x1 - runs[i].x0) * runs[i].rows;
}

// Finds the runs of every row (its words xor flip) and joins them; W is the number of words per
// row when known at compile time, else 0; WithBorder adds the border pixels to every row.
template <int W, bool WithBorder>
void RunComponents::scanRows(const Space2d::Set& image, uint32_t flip) {
    const Space2d& grid = image.space();
    const int wordsPerRow = W > 0 ? W : grid.wordsPerRow();
    const int width = grid.width;
    const int rows = grid.paddedBitWidth[1];
    const uint32_t lastMask = grid.lastWordMask();
    const uint32_t lastColumn = 1u << ((width - 1) % 32);
    thread_local std::vector<int> turns;  // where the pixels of a row turn
    turns.resize(static_cast<std::size_t>(wordsPerRow) * 32 + 1);
    const uint32_t* previous = nullptr;
    std::size_t thisRow = 0;  // the first run of the row read last
    int repeats = 0;          // rows since then equal to it
    for (int y = 0; y < rows; ++y) {
        const uint32_t* row = image.words + static_cast<std::size_t>(y) * wordsPerRow;
        // The first and last rows are whole border rows, so the rows next to them differ.
        const bool borderRow = WithBorder && (y == 0 || y == rows - 1);
        if (previous != nullptr && !(WithBorder && (y == 1 || borderRow)) &&
            sameWords(row, previous, wordsPerRow)) {
            ++repeats;
            continue;
        }
        stackRows(thisRow, repeats);
        repeats = 0;
        previous = row;
        // The bits where a pixel differs from the one before it (pixel -1 counting as clear)
        // alternate between run starts and run ends.
        int count = 0;
        uint32_t before = 0;
        for (int k = 0; k < wordsPerRow; ++k) {
            uint32_t bits = borderRow ? ~0u : row[k] ^ flip;
            if (WithBorder && k == 0)
                bits |= 1u;
            if (WithBorder && k + 1 == wordsPerRow)
                bits |= lastColumn;
            if (k + 1 == wordsPerRow)
                bits &= lastMask;
            for (uint32_t turn = bits ^ (bits << 1 | before); turn != 0; turn &= turn - 1)
                turns[count++] = k * 32 + std::countr_zero(turn);
            before = bits >> 31;
        }
        if (count % 2 != 0)
            turns[count++] = width;
        const std::size_t rowStart = runs.size();
        addRow(y, turns.data(), count, thisRow);
        thisRow = rowStart;
    }
    stackRows(thisRow, repeats);
}

// Grows the runs from index `first` on, those of the row read last, by `repeats` equal rows.
void RunComponents::stackRows(std::size_t first, int repeats) {
    if (repeats > 0)
        for (std::size_t i = first; i < runs.size(); ++i)
            runs[i].rows += repeats;
}

// Adds the runs [turns[0], turns[1]), [turns[2], turns[3]) ... of row y, each joined to the
// runs of the row before (from index `above` on) that share a column with it.
void RunComponents::addRow(int y, const int* turns, int count, std::size_t above) {
    const std::size_t aboveEnd = runs.size();
    for (int i = 0; i < count; i += 2) {
        const int x0 = turns[i];
        const int x1 = turns[i + 1];
        int label = -1;
        for (; above < aboveEnd && runs[above].x0 < x1; ++above) {
            if (runs[above].x1 > x0) {
                const int root = rootOf(runLabels[above]);
                label = label < 0 ? root : unite(label, root);
            }
            if (runs[above].x1 > x1)
                break;  // it may reach the next run of this row too
        }
        if (label < 0)
            label = newLabel(static_cast<int>(runs.size()));
        runs.push_back({y, x0, x1});
        runLabels.push_back(label);
    }
}

RunComponents::~RunComponents() {
    if (runs.capacity() > spare.runs.capacity()) {
        spare.runs.swap(runs);
        spare.runLabels.swap(runLabels);
        spare.labels.swap(labels);
    }
}

int RunComponents::newLabel(int firstRun) {
    const int label = static_cast<int>(labels.size());
    labels.push_back({label, 0, firstRun});
    return label;
}

int RunComponents::rootOf(int label) {
    while (labels[label].parent != label) {
        labels[label].parent = labels[labels[label].parent].parent;
        label = labels[label].parent;
    }
    return label;
}

// Joins two components under the older root and returns it.
int RunComponents::unite(int rootA, int rootB) {
    if (rootA == rootB)
        return rootA;
    if (rootB < rootA)
        std::swap(rootA, rootB);
    labels[rootB].parent = rootA;
    return rootA;
}

// Points every label straight at its root; parents come first, so one pass does.
void RunComponents::flatten() {
    for (Label& label : labels)
        label.parent = labels[label.parent].parent;
}

int RunComponents::count(int minSize) const {
    int components = 0;
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (labels[i].parent == static_cast<int>(i) && labels[i].size >= minSize)
            ++components;
    return components;
}

void RunComponents::paintRun(Space2d::Set& image, const Run& run, bool value) {
    const int wordsPerRow = image.space().wordsPerRow();
    for (int y = run.y; y < run.y + run.rows; ++y)
        fillPixels(image.words + static_cast<std::size_t>(y) * wordsPerRow, run.x0, run.x1, value);
}

}  // namespace recognition
