// The verdict on one field image: 1 marked, 0 not marked, -1 an outline with extra ink.
#pragma once

#include "recognition/test_img.h"

namespace recognition {

// field: a field image on the field grid; it is used up.
int markVerdict(TestImg& field);

}  // namespace recognition
