// The recognisers' setup from the template wzorzec.bmp.
#pragma once

namespace recognisers {

// TestImg::setup(300). When the template survey refuses the picture because its rings are too
// heavy or too light (a scanned blank printed too dark or too light), the failure's next step
// (next_step.h) says so and how to draw a template; the exception passes on unchanged.
void setupFromTemplate();

}  // namespace recognisers
