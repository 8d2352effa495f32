// Pixels joined only corner to corner get a side-to-side join; everything else stays as it was.
#include "sheetnormalise/corner_joins.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "testsupport/case_name.h"

namespace {

// A picture drawn as text rows, top row first: '#' black.
Space2d::Set drawn(const std::vector<std::string>& rows) {
    // The width is taken from the first row, so a picture needs at least one row and the others
    // must be no shorter than it.
    const int size[2] = {static_cast<int>(rows[0].size()), static_cast<int>(rows.size())};
    Space2d::Set image(CRef<Space2d>(new Space2d(size)), true);
    for (int y = 0; y < size[1]; ++y)
        for (int x = 0; x < size[0]; ++x)
            if (rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#')
                image.insert(image.space().pointAt(x, size[1] - 1 - y));
    return image;
}

// Undoes drawn: the set's highest row is the picture's top line, so counting y down gives text
// rows top first. Comparing text lets a failed check show both pictures.
std::vector<std::string> rowsOf(const Space2d::Set& image) {
    const int width = image.space().width;
    const int height = image.space().rows();
    std::vector<std::string> rows;
    for (int y = height - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < width; ++x)
            row += image.contains(image.space().pointAt(x, y)) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

// Both pictures must have the same size, since the join changes pixels but never the dimensions.
struct Case {
    const char* name;
    std::vector<std::string> given;
    std::vector<std::string> joined;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
// contents.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class CornerJoins : public testing::TestWithParam<Case> {};

TEST_P(CornerJoins, JoinOnlyPixelsThatMeetAtACorner) {
    Space2d::Set image = drawn(GetParam().given);
    sheetnormalise::joinCornerToCornerPixels(image);
    EXPECT_EQ(rowsOf(image), GetParam().joined);
}

// 40 pixels wide, so that rows take two words and a corner can straddle them (pixels 31 and 32).
const std::string blank(40, '.');

// The row is taken by value, so blank itself stays white for the next call. Columns must lie
// within the row, 0 to 39 for blank.
std::string with(std::string row, std::initializer_list<int> black) {
    for (const int x : black)
        row[static_cast<std::size_t>(x)] = '#';
    return row;
}

// The two-word steps check the bit carried between neighbouring words. With 31 black above 32,
// white pixel 32 is bit 0 of word 1 and finds its black left neighbour in bit 31 of word 0; the
// step back looks the other way. In CornerAlreadyJoinedBelow, pixel 4 is white over black beside
// black pixel 3, but 3 is black below as well, so the square has three black pixels and stays
// unchanged. LastColumnStep blackens pixel 39, the last one before the row's padding.
INSTANTIATE_TEST_SUITE_P(
    Pictures, CornerJoins,
    testing::Values(Case{"FallingStep",
                         {with(blank, {3}), with(blank, {4})},
                         {with(blank, {3, 4}), with(blank, {4})}},
                    Case{"RisingStep",
                         {with(blank, {4}), with(blank, {3})},
                         {with(blank, {3, 4}), with(blank, {3})}},
                    Case{"StepAcrossTwoWords",
                         {with(blank, {31}), with(blank, {32})},
                         {with(blank, {31, 32}), with(blank, {32})}},
                    Case{"StepBackAcrossTwoWords",
                         {with(blank, {32}), with(blank, {31})},
                         {with(blank, {31, 32}), with(blank, {31})}},
                    Case{"StaircaseOfThreeRows",
                         {with(blank, {10}), with(blank, {11}), with(blank, {12})},
                         {with(blank, {10, 11}), with(blank, {11, 12}), with(blank, {12})}},
                    Case{"SideBySideAndStacked",
                         {with(blank, {5, 6, 20}), with(blank, {20})},
                         {with(blank, {5, 6, 20}), with(blank, {20})}},
                    Case{"SquareAndLoneSpecks",
                         {with(blank, {1, 2, 9}), with(blank, {1, 2, 39})},
                         {with(blank, {1, 2, 9}), with(blank, {1, 2, 39})}},
                    Case{"CornerAlreadyJoinedBelow",
                         {with(blank, {3}), with(blank, {3, 4})},
                         {with(blank, {3}), with(blank, {3, 4})}},
                    Case{"LastColumnStep",
                         {with(blank, {38}), with(blank, {39})},
                         {with(blank, {38, 39}), with(blank, {39})}}),
    testsupport::CaseName());

}  // namespace
