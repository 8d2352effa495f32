// The four-neighbourhood operations done point by point: moving one component out of a set,
// counting the components of a set or of its complement, and iterated erosion and dilation with a
// neighbour-count threshold. The straightforward versions against which the recognition's row
// operations are tested.
#pragma once

#include "imagecore/euclidean_space.h"

namespace imagecore {

// Moves the component holding the lowest point of `from` into `target` (same grid size); returns
// its size.
int extractComponentTo(Space2d::Set& from, Space2d::Set& target);

// Components with at least minSize points, of the set or of its complement within the image.
int numberOfComponents(const Space2d::Set& set, int minSize);
int numberOfInvComponents(const Space2d::Set& set, int minSize);

// Removes every point with at least `threshold` neighbours outside the set, `iterations` times.
Space2d::Set& erode(Space2d::Set& set, int iterations, int threshold);

// Adds every outside point with at least `threshold` neighbours in the set, `iterations` times.
Space2d::Set& dilate(Space2d::Set& set, int iterations, int threshold);

}  // namespace imagecore
