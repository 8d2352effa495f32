#include "recognisers/sheetform/student_block.h"

#include <algorithm>
#include <stdexcept>

#include "recognisers/sheetform/form_places.h"

namespace sheetform {
namespace {

using namespace places;

// Ink tops of the three labels. On a per-student form the name takes more room than a line to
// write it on, so the album number's and signature's labels stand lower.
constexpr double nameTop = studentTop;
constexpr double blankAlbumTop = studentTop - fieldPitch;
constexpr double blankSignatureTop = studentTop - 2 * fieldPitch;
constexpr double printedAlbumTop = blankAlbumTop - 65;
constexpr double printedSignatureTop = blankSignatureTop - 25;

// Where the printed name may stand: from under its label to over the album number's label.
constexpr double nameSlotTop = nameTop - 46;
constexpr double nameSlotBottom = printedAlbumTop + 20;
constexpr int nameLines = 3;
// Between the ink of one line of the name and the next.
constexpr double lineGap = 10;

PlacedText label(const TextSetter& setter, const std::string& text, double top) {
    return setter.place(text, studentLabelStyle, columnWidth, Align::Left, Rest::InkTop,
                        {columnLeft, top});
}

Box writingLine(double labelTop) {
    const double middle = labelTop - writingDepth;
    return {columnLeft, middle - writingLineWidth / 2, columnLeft + columnWidth,
            middle + writingLineWidth / 2};
}

// The name's lines at one size, their baselines evenly apart, or none when they do not fit the
// slot.
std::vector<PlacedText> nameAt(const TextSetter& setter, const std::string& name, double size) {
    const TextStyle style{studentStyle.face, size, size};
    const std::vector<std::string> lines = setter.wrap(name, style, columnWidth);
    if (lines.empty() || lines.size() > nameLines)
        return {};
    std::vector<Box> inks;
    for (const std::string& line : lines)
        inks.push_back(setter.measure(line, style));
    double pitch = size * 1.15;
    for (std::size_t i = 0; i + 1 < inks.size(); ++i)
        pitch = std::max(pitch, inks[i + 1].top - inks[i].bottom + lineGap);
    std::vector<PlacedText> placed;
    const double firstBaseline = nameSlotTop - inks.front().top;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (inks[i].right > columnWidth)
            return {};
        placed.push_back(
            setter.place(lines[i], style, columnWidth, Align::Left, Rest::Baseline,
                         {columnLeft, firstBaseline - static_cast<double>(i) * pitch}));
        if (placed.back().ink.bottom < nameSlotBottom)
            return {};
    }
    return placed;
}

}  // namespace

void addStudentLabels(const TextSetter& setter, const FormWording& wording, FormKind kind,
                      FormLayout& layout) {
    const bool blank = kind == FormKind::blank;
    const double albumTop = blank ? blankAlbumTop : printedAlbumTop;
    const double signatureTop = blank ? blankSignatureTop : printedSignatureTop;
    layout.texts.push_back(label(setter, wording.nameLabel, nameTop));
    layout.texts.push_back(label(setter, wording.albumLabel, albumTop));
    layout.texts.push_back(label(setter, wording.signatureLabel, signatureTop));
    if (blank) {
        layout.rules.push_back(writingLine(nameTop));
        layout.rules.push_back(writingLine(albumTop));
    }
    layout.rules.push_back(writingLine(signatureTop));
}

void addStudent(const TextSetter& setter, const scoring::Student& student,
                std::vector<PlacedText>& texts) {
    const std::string name = student.firstName + " " + student.surname;
    for (const double size : studentSizes) {
        const std::vector<PlacedText> lines = nameAt(setter, name, size);
        if (lines.empty())
            continue;
        texts.insert(texts.end(), lines.begin(), lines.end());
        texts.push_back(setter.place(student.album, studentStyle, columnWidth, Align::Left,
                                     Rest::InkTop, {columnLeft, printedAlbumTop - 46}));
        return;
    }
    throw std::invalid_argument("the name \"" + name + "\" (album number " + student.album +
                                ") is too long to print on the form");
}

}  // namespace sheetform
