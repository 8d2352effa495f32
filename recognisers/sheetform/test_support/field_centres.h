// The field table a template gives, as places on the template itself.
#pragma once

#include <filesystem>
#include <vector>

#include "imagecore/sorter.h"

namespace sheetform_test {

// Surveys the 1-bit BMP as a template (TestImg::setup must have set the measures) and returns
// the centre, in its own pixels, of every field of its field table, placeholders left out.
// Throws what the survey throws for a picture that is no template.
std::vector<Pair> fieldCentres(const std::filesystem::path& bmp);

// The largest difference in x or in y between the centres of the same field in two tables of
// equal size.
double largestShift(const std::vector<Pair>& a, const std::vector<Pair>& b);

}  // namespace sheetform_test
