/*
 * Works out the centre of each printed mark from a few row and column pitches. answerMark and
 * numberMark check their indices and turn them into a grid position, with numberSlot giving row
 * and column for the numbers; allMarks collects both after the corner markers. Only constants are
 * shared, so calls may come in any order.
 */
#include "sheetgeometry/sheet_geometry.h"

#include <stdexcept>

namespace sheetgeometry {
namespace {

constexpr double markerInset = 150;
constexpr double answerBottomRow = 400;
constexpr double answerRowPitch = 90;
constexpr double answerPitch = 100;
constexpr double leftAnswerX = 400;
constexpr double rightAnswerX = 1400;
constexpr int answerRows = questionCount / 2;

// Number block above the answers, bottom row first. Each slot names the
// number and bit printed there, left to right.
constexpr double numberBottomRow = answerBottomRow + answerRows * answerRowPitch + 10;
constexpr double numberRowPitch = 100;
constexpr double numberFirstX = 300;
constexpr double numberPitch = 150;

struct Slot {
    int row;
    int column;
};

// Relies on numberMark having checked both arguments, as number 3 and anything unexpected share
// the default. The slots must stay distinct: in row 0, number 1 has columns 0 to 2 and number 0
// has columns 3 to 11.
Slot numberSlot(int number, int bit) {
    switch (number) {
        case 0:
            return {0, 3 + bit};
        case 1:
            if (bit < 3)
                return {2, bit};
            if (bit < 6)
                return {1, bit - 3};
            return {0, bit - 6};
        case 2:
            return {1, 3 + bit};
        default:
            return {1, 6 + bit};
    }
}

}  // namespace

std::array<Point, 4> markerCentres() {
    const double left = markerInset;
    const double right = pageWidth - markerInset;
    const double bottom = markerInset;
    const double top = pageHeight - markerInset;
    return {{{left, bottom}, {right, bottom}, {left, top}, {right, top}}};
}

Mark answerMark(int question, int option) {
    if (question < 0 || question >= questionCount || option < 0 || option >= optionsPerQuestion) {
        throw std::out_of_range("no such answer mark");
    }
    const bool right = question >= answerRows;
    const int rowFromTop = question % answerRows;
    const double x = (right ? rightAnswerX : leftAnswerX) + option * answerPitch;
    // Rows count from the top but y grows upwards, hence the reversal: question 30 has rowFromTop
    // 5, so y = 400 + 19 * 90 = 2110.
    const double y = answerBottomRow + (answerRows - 1 - rowFromTop) * answerRowPitch;
    return {{x, y}, MarkKind::Circle};
}

Mark numberMark(int number, int bit) {
    // number is tested first because it then indexes numberBits.
    if (number < 0 || number >= numberCount || bit < 0 || bit >= numberBits[number]) {
        throw std::out_of_range("no such number mark");
    }
    const Slot slot = numberSlot(number, bit);
    // Number 1, bit 4 is in row 1, column 1: x = 300 + 150 = 450, y = 2660 + 100 = 2760.
    return {{numberFirstX + slot.column * numberPitch, numberBottomRow + slot.row * numberRowPitch},
            number == 1 ? MarkKind::Box : MarkKind::Circle};
}

std::vector<Mark> allMarks() {
    std::vector<Mark> marks;
    for (const Point& centre : markerCentres()) {
        marks.push_back({centre, MarkKind::Marker});
    }
    for (int q = 0; q < questionCount; ++q) {
        for (int o = 0; o < optionsPerQuestion; ++o) {
            marks.push_back(answerMark(q, o));
        }
    }
    for (int n = 0; n < numberCount; ++n) {
        for (int b = 0; b < numberBits[n]; ++b) {
            marks.push_back(numberMark(n, b));
        }
    }
    return marks;
}

}  // namespace sheetgeometry
