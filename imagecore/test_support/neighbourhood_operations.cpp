/*
 * Takes four-connected components out of a set by flood fill, and shrinks or grows a set by
 * counting each point's neighbours. Neighbourhood is the shared step: it turns a bit index into
 * neighbour indices that stay inside the image and out of the row padding. Extraction and both
 * counts use one fill that erases points as it finds them, so the counts work on a copy, while
 * extraction, erosion and dilation change the caller's set.
 */
#include "imagecore/test_support/neighbourhood_operations.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace imagecore {

namespace {

using Set = Space2d::Set;
using Point = Space2d::Point;
using Word = Space2d::Word;

// The four neighbours of a point, in the order left, right, up, down; none beyond the image border.
class Neighbourhood {
  public:
    explicit Neighbourhood(const Space2d& space)
        : rowBits(static_cast<Word>(space.paddedBitWidth[0])),
          width(static_cast<Word>(space.width)),
          rows(static_cast<Word>(space.paddedBitWidth[1])) {}

    template <class F>
    void forEach(Word p, F visit) const {
        // An index counts bits along padded rows. With rowBits 32 and width 10, index 41 is x 9, y
        // 1: its left neighbour is 40 and its upper one 9, but 42 is padding and is not visited.
        const Word x = p % rowBits;
        const Word y = p / rowBits;
        if (x > 0)
            visit(p - 1);
        if (x + 1 < width)
            visit(p + 1);
        if (y > 0)
            visit(p - rowBits);
        if (y + 1 < rows)
            visit(p + rowBits);
    }

  private:
    Word rowBits;
    Word width;
    Word rows;
};

// Uses its own stack instead of recursion, so a large component cannot exhaust the call stack. The
// seed is taken and counted without asking accept, so it must be in the set.
template <class Accept, class Moved>
int removeComponentFrom(Set& set, Point seed, Accept accept, Moved moved) {
    const Neighbourhood neighbours(set.space());
    std::vector<Word> stack{seed.index};
    set.erase(seed);
    moved(seed);
    int count = 1;
    while (!stack.empty()) {
        const Word p = stack.back();
        stack.pop_back();
        neighbours.forEach(p, [&](Word n) {
            if (!accept(n) || !set.contains(n))
                return;
            // Erased before it is pushed, so a point reached again from another neighbour is no
            // longer in the set and is counted once.
            set.erase(n);
            moved(n);
            stack.push_back(n);
            ++count;
        });
    }
    return count;
}

// Empties this working copy, component by component in the order of their lowest points.
int countComponents(Set& work, int minSize) {
    int count = 0;
    // The seed is the lowest point left, so no point of its component has a lower index and the
    // search can go on from the next one.
    for (Point seed = work.firstPointFrom(0); seed != Point(Point::none);
         seed = work.firstPointFrom(seed.index + 1))
        if (removeComponentFrom(
                work, seed, [](Point) { return true; }, [](Point) {}) >= minSize)
            ++count;
    return count;
}

// A copy made on the set's grid: a set without a grid throws the null-handle error here.
Set workingCopy(const Set& set) {
    Set copy(set.space, false);
    std::copy(set.words, set.wordsEnd, copy.words);
    return copy;
}

}  // namespace

int extractComponentTo(Set& from, Set& target) {
    const Point seed = from.firstPointFrom(0);
    if (seed == Point(Point::none))
        return 0;
    // Points already in target are refused: they stay in `from`, and the fill does not pass
    // through them.
    return removeComponentFrom(
        from, seed, [&target](Point n) { return !target.contains(n); },
        [&target](Point n) { target.insert(n); });
}

int numberOfComponents(const Set& set, int minSize) {
    Set work = workingCopy(set);
    return countComponents(work, minSize);
}

// The padding columns are no part of the image and stay out of the complement.
int numberOfInvComponents(const Set& set, int minSize) {
    Set complement = workingCopy(set);
    complement.invert();
    complement.clearPadding();
    return countComponents(complement, minSize);
}

// Removals are gathered first and taken out together, so a pass judges its points on the set as it
// found it. Places beyond the image border do not count as outside: a full 3 x 3 block with empty
// space around it loses its four corners at threshold 2, but one that fills its image loses
// nothing.
Set& erode(Set& set, int iterations, int threshold) {
    for (int i = 0; i < iterations; ++i) {
        Set removed(set.space, true);
        const Neighbourhood neighbours(set.space());
        for (Point p : set) {
            int outside = 0;
            neighbours.forEach(p.index, [&](Word n) { outside += !set.contains(n); });
            if (outside >= threshold)
                removed.insert(p);
        }
        set -= removed;
    }
    return set;
}

Set& dilate(Set& set, int iterations, int threshold) {
    for (int i = 0; i < iterations; ++i) {
        Set candidates(set.space, true);
        const Neighbourhood neighbours(set.space());
        for (Point p : set)
            neighbours.forEach(p.index, [&](Word n) { candidates.insert(n); });
        // Only neighbours of set points become candidates, so a threshold below 1 acts like 1. A
        // lone point away from the border grows to a five-point cross at threshold 1 and stays
        // alone at threshold 2.
        candidates -= set;
        Set added(set.space, true);
        for (Point c : candidates) {
            int inside = 0;
            neighbours.forEach(c.index, [&](Word n) { inside += set.contains(n); });
            if (inside >= threshold)
                added.insert(c);
        }
        set += added;
    }
    return set;
}

}  // namespace imagecore
