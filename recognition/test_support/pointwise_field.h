// The field cut-out, clean-up operators and mark decision pixel by pixel, exactly as first
// written: the reference that the word-wise versions are compared with.
#pragma once

#include "recognition/test_img.h"

namespace pointwise {

TestImg& setMargins(TestImg& image);
TestImg& clearMargins(TestImg& image, int n);
TestImg& insertMiddleLine(TestImg& image);
TestImg& fillWholes(TestImg& image);
TestImg& removeSmallComponents(TestImg& image);
TestImg& dilateX8(TestImg& image, int n);
TestImg& erodeSX8(TestImg& image, int n);

// The field image centred on sheet pixel (x, y); pixels beyond the sheet read as no ink.
TestImg cutOut(const Space2d::Set& sheet, int x, int y);
// The verdict on a field image (used up).
int markVerdict(TestImg& field);
// The verdict of the field of table entry `index` centred on sheet pixel (x, y).
int fieldVerdict(const Space2d::Set& sheet, int index, int x, int y);

}  // namespace pointwise
