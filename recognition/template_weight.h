// Why a scanned blank is no template: rings too heavy or too light for the template survey.
#pragma once

#include <string>

#include "recognition/test_img.h"

namespace recognition {

// For a picture the template survey refused: when most of its rings have the size and shape of a
// template circle but more (or fewer) pixels than a circle may have, what that means and what to
// do ("265 of the template's rings have more than 315 pixels ..."); otherwise the empty text.
// Uses the measures that setup has set.
std::string ringWeightHint(const TestImg& picture);

}  // namespace recognition
