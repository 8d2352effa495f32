// Copying a square of a sheet into a field image.
#pragma once

#include "imagecore/euclidean_space.h"

namespace recognition {

// Fills field (cleared beforehand) with the sheet pixels (left + i, bottom + j) for every field
// pixel (i, j). Sheet pixels outside the image (also its row padding) read as no ink.
void cutOut(const Space2d::Set& sheet, int left, int bottom, Space2d::Set& field);

}  // namespace recognition
