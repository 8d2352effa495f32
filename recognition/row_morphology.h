// Four-neighbourhood erosion and dilation (threshold 1) a whole row of words at a time.
// Same results as imagecore::erode(image, n, 1) and imagecore::dilate(image, n, 1) (the tests'
// point-by-point versions) on images whose padding is clear.
#pragma once

#include "imagecore/euclidean_space.h"

namespace recognition {

// Removes, n times over, every point with a neighbour outside the set.
void erodeRows(Space2d::Set& image, int n);
// Adds, n times over, every point that has a neighbour in the set.
void dilateRows(Space2d::Set& image, int n);

}  // namespace recognition
