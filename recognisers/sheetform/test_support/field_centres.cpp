/*
 * Turns the field table of a template into pixel positions, so that two templates can be compared
 * field by field. Table entries are fractions along two axes that run from the first marker to the
 * second and third.
 */
#include "recognisers/sheetform/test_support/field_centres.h"

#include <algorithm>
#include <cmath>

#include "recognition/test_img.h"

namespace sheetform_test {

std::vector<Pair> fieldCentres(const std::filesystem::path& bmp) {
    TestImg image;
    image.readBmp(bmp.string().c_str());
    std::vector<Pair> table;
    image.measureFields(table);
    // The frame of the template's lower-left, lower-right and upper-left markers.
    const auto& markers = TestImg::templateMarkers;
    const Pair o = markers[0];
    const Pair a{markers[1].x - o.x, markers[1].y - o.y};
    const Pair b{markers[2].x - o.x, markers[2].y - o.y};
    std::vector<Pair> centres;
    for (const Pair& entry : table) {
        // Placeholders have neither coordinate above zero. An entry of (0.5, 0) lands halfway
        // between the first two markers.
        if (entry.x > 0 || entry.y > 0)
            centres.push_back(
                {o.x + entry.x * a.x + entry.y * b.x, o.y + entry.x * a.y + entry.y * b.y});
    }
    return centres;
}

double largestShift(const std::vector<Pair>& a, const std::vector<Pair>& b) {
    double largest = 0;
    // Indexes b by the size of a; two empty tables give 0.
    for (std::size_t i = 0; i < a.size(); ++i)
        largest = std::max({largest, std::abs(a[i].x - b[i].x), std::abs(a[i].y - b[i].y)});
    return largest;
}

}  // namespace sheetform_test
