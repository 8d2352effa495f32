// Where the form's texts and lines go, and in which type (page pixels at 300 dpi, y upwards).
#pragma once

#include "recognisers/sheetform/text_setter.h"
#include "sheetgeometry/sheet_geometry.h"

namespace sheetform::places {

// The type: question numbers and option letters are never set smaller; the others may shrink
// to fit, never below 8 pt (the title not below 12 pt).
inline constexpr TextStyle questionStyle{Face::Bold, points(9), points(9)};
inline constexpr TextStyle titleStyle{Face::Bold, points(12), points(12)};
inline constexpr TextStyle headingStyle{Face::Bold, points(9.5), points(8)};
inline constexpr TextStyle labelStyle{Face::Bold, points(9), points(8)};
inline constexpr TextStyle studentLabelStyle{Face::Regular, points(9), points(8)};
inline constexpr TextStyle bodyStyle{Face::Regular, points(9), points(8)};
inline constexpr TextStyle captionStyle{Face::Bold, points(12), points(8)};
inline constexpr TextStyle studentStyle{Face::Bold, points(11), points(8)};
// The sizes a student's name is tried in, largest first, to fit its lines.
inline constexpr double studentSizes[] = {points(11), points(10), points(9), points(8)};

// Question numbers and the option letters under the lowest rows keep this far from the cut-outs
// of their marks.
inline constexpr double labelGap = 8;
inline constexpr double labelWidth = 160;

// The option letters over the top answer rows: ink middle halfway between the top answer row's
// rings (up to 2578.5) and the boxes of the lowest number row (from 2638).
inline constexpr double topLettersMiddle = 2608;

// The frame about the number block, lines 2 px wide. Its lower edge runs in the 4-px gap between
// the cut-outs of the top answer row (up to 2608) and of the lowest number row (from 2612),
// broken where the option letters stand.
inline constexpr double frameLeft = 226;
inline constexpr double frameRight = 2378;
inline constexpr double frameBottom = 2610;  // middle of the lower edge
inline constexpr double frameTop = 2916;     // middle of the upper edge
inline constexpr double frameLine = 2;
inline constexpr double frameLetterGap = 10;  // between a letter's ink and the broken edge

// Inside the frame: the label right of the upper number row, the caption right of the number
// marks, under the label.
inline constexpr double numbersLabelLeft = 680;
inline constexpr double numbersLabelMiddle = 2862;
inline constexpr double numbersLabelWidth = 1690;
inline constexpr double captionLeft = 1570;
inline constexpr double captionMiddle = 2758;
inline constexpr double captionWidth = 800;

// The title: between the frame and the upper marker band.
inline constexpr double titleMiddle = 2993;
inline constexpr double titleWidth = 2280;

// The column right of the answers: the student's name, album number and signature from the
// top, then the instructions.
inline constexpr double columnLeft = 1890;
inline constexpr double columnWidth = 490;
inline constexpr double studentTop = 2590;       // ink top of the first label
inline constexpr double fieldPitch = 160;        // from one label to the next
inline constexpr double writingDepth = 135;      // from a label's ink top to its writing line
inline constexpr double writingLineWidth = 2;    // the line's width
inline constexpr double nameSlotDepth = 150;     // printed name: from the label's ink bottom
inline constexpr double instructionsTop = 2070;  // ink top of the instructions' heading
inline constexpr double linePitch = 1.22;        // in em of the body type
inline constexpr double paragraphGap = 16;
// The instructions end above the square about the lower right corner marker.
inline constexpr double columnBottom = 210;

}  // namespace sheetform::places
