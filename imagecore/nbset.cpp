/*
 * Counts and extracts components joined by axis neighbours, and erodes or dilates a set point by
 * point. Counting empties a working copy with a stack-based fill, while extraction runs the same
 * fill on the set itself and hands the points to a target. Erosion and dilation gather a pass's
 * changes in a separate set and apply them at its end, so that the decisions within a pass see the
 * same input.
 */
#include "imagecore/nbset.h"

#include <algorithm>
#include <vector>

namespace {

// The four neighbours of a point, in the order left, right, up, down; none beyond the image border.
template <class Word>
class Neighbourhood {
  public:
    template <class Space>
    explicit Neighbourhood(const Space& space)
        : rowBits(static_cast<Word>(space.paddedBitWidth[0])),
          width(static_cast<Word>(space.width)),
          rows(static_cast<Word>(space.paddedBitWidth[1])) {}

    template <class F>
    void forEach(Word p, F visit) const {
        // Indices advance by the padded row length: at width 33 a row takes 64 bits, so index 64
        // is (0, 1).
        const Word x = p % rowBits;
        const Word y = p / rowBits;
        if (x > 0)
            visit(p - 1);
        // Compared with the true width, so that a fill does not step from the last column into the
        // padding.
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

}  // namespace

// The seed must be in the set. A point is erased before it is pushed, so it enters the stack once
// and is counted once.
template <class S>
template <class Accept, class Moved>
int NbSet<S>::removeComponentFrom(Point seed, Accept accept, Moved moved) {
    const Neighbourhood<Word> neighbours(this->space());
    std::vector<Word> stack{seed.index};
    this->erase(seed);
    moved(seed);
    int count = 1;
    while (!stack.empty()) {
        const Word p = stack.back();
        stack.pop_back();
        neighbours.forEach(p, [&](Word n) {
            if (!accept(n) || !this->contains(n))
                return;
            this->erase(n);
            moved(n);
            stack.push_back(n);
            ++count;
        });
    }
    return count;
}

// The seed moves even if the target already holds it; `accept` is asked about neighbours alone.
template <class S>
int NbSet<S>::extractComponentTo(Set& target) {
    const Point seed = this->firstPointFrom(0);
    if (seed == Point(Point::none))
        return 0;
    return removeComponentFrom(
        seed, [&target](Point n) { return !target.contains(n); },
        [&target](Point n) { target.insert(n); });
}

// Empties this working copy, component by component in the order of their lowest points.
template <class S>
int NbSet<S>::countComponents(int minSize) {
    int count = 0;
    // Points below the seed are already gone, so the search can go on from the next index.
    for (Point seed = this->firstPointFrom(0); seed != Point(Point::none);
         seed = this->firstPointFrom(seed.index + 1))
        if (removeComponentFrom(
                seed, [](Point) { return true; }, [](Point) {}) >= minSize)
            ++count;
    return count;
}

// A copy made on the set's grid: a set without a grid throws the null-handle error here.
template <class S>
NbSet<S> NbSet<S>::workingCopy() const {
    // The words need no clearing, as the copy overwrites them.
    NbSet copy(this->space, false);
    std::copy(this->words, this->wordsEnd, copy.words);
    return copy;
}

template <class S>
int NbSet<S>::numberOfComponents(int minSize) const {
    return workingCopy().countComponents(minSize);
}

// The padding columns are no part of the image and stay out of the complement.
template <class S>
int NbSet<S>::numberOfInvComponents(int minSize) const {
    NbSet complement = workingCopy();
    complement.invert();
    // Has to follow the inversion: padding points left in the copy would be taken as seeds and
    // counted.
    complement.clearPadding();
    return complement.countComponents(minSize);
}

template <class S>
NbSet<S>& NbSet<S>::erode(int iterations, int threshold) {
    for (int i = 0; i < iterations; ++i) {
        Set removed(this->space, true);
        const Neighbourhood<Word> neighbours(this->space());
        for (Point p : *this) {
            // Neighbours beyond the border are not visited, so the image edge does not count as
            // outside.
            int outside = 0;
            neighbours.forEach(p.index, [&](Word n) { outside += !this->contains(n); });
            if (outside >= threshold)
                removed.insert(p);
        }
        *this -= removed;
    }
    return *this;
}

template <class S>
NbSet<S>& NbSet<S>::dilate(int iterations, int threshold) {
    for (int i = 0; i < iterations; ++i) {
        Set candidates(this->space, true);
        const Neighbourhood<Word> neighbours(this->space());
        for (Point p : *this)
            neighbours.forEach(p.index, [&](Word n) { candidates.insert(n); });
        // What remains has at least one neighbour in the set, so thresholds 0 and 1 give the same
        // result.
        candidates -= *this;
        Set added(this->space, true);
        for (Point c : candidates) {
            int inside = 0;
            neighbours.forEach(c.index, [&](Word n) { inside += this->contains(n); });
            if (inside >= threshold)
                added.insert(c);
        }
        *this += added;
    }
    return *this;
}

template class NbSet<Euclidean2dSpaceT<Bitmap, 2>>;
