#pragma once

#include <array>
#include <vector>

namespace sheetgen {

// Geometry of the answer sheet at 300 dpi, in paper coordinates: x to the
// right, y upwards from the bottom edge (row 0 of a bottom-up bitmap).
inline constexpr int pageWidth = 2480;
inline constexpr int pageHeight = 3508;

inline constexpr int questionCount = 50;
inline constexpr int optionsPerQuestion = 5;
inline constexpr int answerCount = questionCount * optionsPerQuestion;
inline constexpr int numberCount = 4;
inline constexpr std::array<int, numberCount> numberBits = {9, 9, 3, 3};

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

}  // namespace sheetgen
