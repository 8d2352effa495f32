// Point sets on the two-dimensional grid with the four axis neighbours: the base of the sheet
// image. The neighbourhood operations themselves are done a row of words at a time by the
// recognition (recognition/row_morphology.h, run_components.h); their point-by-point versions are
// the tests' reference (imagecore/test_support/neighbourhood_operations.h).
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

    NbSet() = default;
    NbSet(CRef<Space> grid, bool clear) : Set(grid, clear) {}
    explicit NbSet(const Set& set) : Set(set) {}
};

using NbSet2d = NbSet<Euclidean2dSpaceT<Bitmap, 2>>;
