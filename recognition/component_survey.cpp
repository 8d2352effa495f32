#include "recognition/component_survey.h"

#include <algorithm>
#include <limits>

#include "recognition/row_bits.h"

namespace recognition {

namespace {

// Padding bits join the image only through their left neighbours; such an image is surveyed
// pixel by pixel.
bool hasPaddingPoints(const Space2d::Set& image) {
    const Space2d& grid = image.space();
    const int tail = grid.width % 32;
    if (tail == 0)
        return false;
    const int wordsPerRow = grid.wordsPerRow();
    const uint32_t padding = ~0u << tail;
    for (const uint32_t* last = image.words + wordsPerRow - 1; last < image.wordsEnd;
         last += wordsPerRow)
        if (*last & padding)
            return true;
    return false;
}

}  // namespace

ComponentSurvey::ComponentSurvey(const Space2d::Set& image)
    : rowBits(image.space().paddedBitWidth[0]),
      wordsPerRow(rowBits / 32),
      rows(image.space().paddedBitWidth[1]) {
    if (hasPaddingPoints(image))
        pointwise.emplace(image);
    else
        work = image;
}

bool ComponentSurvey::next() {
    if (pointwise)
        return pointwise->next();
    const Space2d::Point seed = work.firstPointFrom(Space2d::Point(nextSeed));
    if (seed == Space2d::Point())
        return false;
    nextSeed = seed.index;

    runs.clear();
    takeRunThrough(static_cast<int>(seed.index / rowBits), static_cast<int>(seed.index % rowBits));
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const Run r = runs[i];
        if (r.y > 0)
            takeRunsMeeting(r.y - 1, r.x0, r.x1);
        if (r.y + 1 < rows)
            takeRunsMeeting(r.y + 1, r.x0, r.x1);
    }

    int64_t n = 0;
    int64_t sumX = 0;
    int64_t sumY = 0;
    current.minX = current.minY = std::numeric_limits<int>::max();
    current.maxX = current.maxY = std::numeric_limits<int>::min();
    for (const Run& r : runs) {
        const int64_t length = r.x1 - r.x0;
        n += length;
        sumX += (int64_t{r.x0} + r.x1 - 1) * length / 2;
        sumY += int64_t{r.y} * length;
        current.minX = std::min(current.minX, r.x0);
        current.maxX = std::max(current.maxX, r.x1 - 1);
        current.minY = std::min(current.minY, r.y);
        current.maxY = std::max(current.maxY, r.y);
    }
    // Exact as doubles: the sums stay far below 2^53, so no order of adding could round them.
    current.n = static_cast<int>(n);
    current.sumX = static_cast<double>(sumX);
    current.sumY = static_cast<double>(sumY);
    return true;
}

// Moves the whole run of row y that holds pixel x out of the working copy into the component.
void ComponentSurvey::takeRunThrough(int y, int x) {
    uint32_t* words = row(y);
    const int x0 = previousPixelEnd(words, x, false);
    const int x1 = nextPixel(words, x, rowBits, false);
    fillPixels(words, x0, x1, false);
    runs.push_back({y, x0, x1});
}

// Takes every run of row y that has a pixel in x0 .. x1 - 1 (the 4-neighbours of a run in the
// rows next to it).
void ComponentSurvey::takeRunsMeeting(int y, int x0, int x1) {
    const uint32_t* words = row(y);
    for (int x = nextPixel(words, x0, x1, true); x < x1; x = nextPixel(words, x, x1, true)) {
        takeRunThrough(y, x);
        x = runs.back().x1;
    }
}

void ComponentSurvey::addTo(Space2d::Set& target) const {
    if (pointwise) {
        target += pointwise->visited();
        return;
    }
    for (const Run& r : runs)
        fillPixels(target.words + static_cast<std::size_t>(r.y) * wordsPerRow, r.x0, r.x1, true);
}

}  // namespace recognition
