#include "field_centres.h"

#include "test_img.h"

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
        if (entry.x > 0 || entry.y > 0)
            centres.push_back(
                {o.x + entry.x * a.x + entry.y * b.x, o.y + entry.x * a.y + entry.y * b.y});
    }
    return centres;
}

}  // namespace sheetform_test
