// Point sets with four-neighbourhood operations: components, erosion, dilation.
#pragma once

#include "imagecore/euclidean_space.h"

// Selects the two-dimensional grid with the four axis neighbours (left, right, up, down).
template <class B, int D>
class Euclidean2dSpaceT : public EuclideanSpaceT<B, D> {
  public:
    using EuclideanSpaceT<B, D>::EuclideanSpaceT;
};

template <class S>
class NbSet : public S::Set {
  public:
    using Set = typename S::Set;
    using Space = typename Set::Space;
    using Point = typename Space::Point;
    using Word = typename Space::Word;

    NbSet() = default;
    NbSet(CRef<Space> grid, bool clear) : Set(grid, clear) {}
    explicit NbSet(const Set& set) : Set(set) {}

    // Moves the component holding the lowest point into `target` (same grid size); returns its
    // size.
    int extractComponentTo(Set& target);
    // Components with at least minSize points, of the set or of its complement within the image.
    int numberOfComponents(int minSize) const;
    int numberOfInvComponents(int minSize) const;
    // Removes every point with at least `threshold` neighbours outside the set, `iterations` times.
    NbSet& erode(int iterations, int threshold);
    // Adds every outside point with at least `threshold` neighbours in the set, `iterations` times.
    NbSet& dilate(int iterations, int threshold);

  private:
    template <class Accept, class Moved>
    int removeComponentFrom(Point seed, Accept accept, Moved moved);
    int countComponents(int minSize);
    NbSet workingCopy() const;
};

using NbSet2d = NbSet<Euclidean2dSpaceT<Bitmap, 2>>;
