#pragma once

#include <array>
#include <vector>

namespace sheetgeometry {

// Geometry of the answer sheet at 300 dpi, in paper coordinates: x to the
// right, y upwards from the bottom edge (row 0 of a bottom-up bitmap). The
// pixel (x, y) of a 300-dpi picture covers the paper from (x, y) to (x + 1, y + 1).
inline constexpr int dpi = 300;
inline constexpr int pageWidth = 2480;  // A4
inline constexpr int pageHeight = 3508;

inline constexpr int questionCount = 50;
inline constexpr int optionsPerQuestion = 5;
inline constexpr int answerCount = questionCount * optionsPerQuestion;
inline constexpr int numberCount = 4;
inline constexpr std::array<int, numberCount> numberBits = {9, 9, 3, 3};

// The recognisers judge a field on the square of 96 x 96 pixels about its
// centre: from centre - 48 to centre + 47 in x and in y.
inline constexpr int cutOutHalf = 48;

// The recognisers take a corner marker only from these bands: the bottom 6 cm
// and everything from 26 cm up.
inline constexpr double lowerMarkerBandTop = 708;
inline constexpr double upperMarkerBandBottom = 3068;

enum class MarkKind { Marker, Circle, Box };

struct Point {
    double x;
    double y;
};

struct Mark {
    Point centre;
    MarkKind kind;
};

// The four corner markers: lower-left, lower-right, upper-left, upper-right.
std::array<Point, 4> markerCentres();

// Mark of option `option` (0..4) of question `question` (0..49). Questions
// 0..24 run down the left half from the top answer row, 25..49 down the right.
Mark answerMark(int question, int option);

// Mark of bit `bit` of number `number` (0..3). The second number is printed as
// boxes, the others as circles.
Mark numberMark(int number, int bit);

// Every printed mark of the sheet: markers, answer marks, number marks.
std::vector<Mark> allMarks();

}  // namespace sheetgeometry
