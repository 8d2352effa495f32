/*
 * Finds connected components by flood fill over the four direct neighbours, one per call of
 * next(). Ink moves from `work` to `visitedPoints` as it is taken, so `work` shrinks to what is
 * still to be found. The statistics and visited points of a component last until the following
 * next(), which clears them first.
 */
#include "recognition/pointwise_survey.h"

#include <algorithm>

namespace recognition {

PointwiseSurvey::PointwiseSurvey(const Space2d::Set& image)
    : work(image),
      visitedPoints(image.space, true),
      rowBits(image.space().paddedBitWidth[0]),
      rows(image.space().paddedBitWidth[1]),
      width(image.space().width) {}

bool PointwiseSurvey::next() {
    clearVisited();
    const Space2d::Point seed = work.firstPointFrom(Space2d::Point(nextSeed));
    if (seed == Space2d::Point())
        return false;
    // All ink below the seed is already gone, so the next search can start here.
    nextSeed = seed.index;

    const int seedX = static_cast<int>(seed.index % rowBits);
    const int seedY = static_cast<int>(seed.index / rowBits);
    current = ComponentStats{0, seedX, seedX, seedY, seedY, 0, 0};
    take(seed.index, seedX, seedY);
    while (!stack.empty()) {
        const uint32_t p = stack.back();
        stack.pop_back();
        const int x = static_cast<int>(p % rowBits);
        const int y = static_cast<int>(p / rowBits);
        // Without the border tests, p - 1 at x = 0 would be the last bit of the row before.
        if (x > 0)
            take(p - 1, x - 1, y);
        if (x < width - 1)
            take(p + 1, x + 1, y);
        if (y > 0)
            take(p - rowBits, x, y - 1);
        if (y < rows - 1)
            take(p + rowBits, x, y + 1);
    }
    return true;
}

// Moves the point into the current component when it is still unvisited ink.
void PointwiseSurvey::take(uint32_t index, int x, int y) {
    const Space2d::Point p(index);
    if (visitedPoints.contains(p) || !work.contains(p))
        return;
    // Erased before it is pushed, so a point enters the stack only once.
    work.erase(p);
    visitedPoints.insert(p);
    stack.push_back(index);
    ++current.n;
    current.minX = std::min(current.minX, x);
    current.maxX = std::max(current.maxX, x);
    current.minY = std::min(current.minY, y);
    current.maxY = std::max(current.maxY, y);
    current.sumX += x;
    current.sumY += y;
}

// Clears the visited set over the bounding box of the last component only.
void PointwiseSurvey::clearVisited() {
    if (current.n == 0)
        return;
    const int wordsPerRow = rowBits / 32;
    const int firstWord = current.minX / 32;
    const int lastWord = current.maxX / 32;
    for (int y = current.minY; y <= current.maxY; ++y) {
        // Clears whole words: columns 30 to 40 touch words 0 and 1. That is enough, as the set
        // holds only this component.
        uint32_t* row = visitedPoints.words + y * wordsPerRow;
        std::fill(row + firstWord, row + lastWord + 1, 0u);
    }
    current.n = 0;
}

}  // namespace recognition
