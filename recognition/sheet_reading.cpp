/*
 * Turns what was read from a sheet into the result text, reports and errors. The refusal builders
 * only compose a Refusal with its complete text; nothing is written or thrown until announceSurvey
 * gets the survey, so a caller can inspect a refused sheet silently.
 */
#include "recognition/sheet_reading.h"

#include <iostream>
#include <stdexcept>

#include "imagecore/scan_exception.h"
#include "imagecore/string_append.h"
#include "recognition/log_stream.h"
#include "recognition/recognition_result.h"

namespace recognition {

// Entries without a verdict keep their position, so index i still belongs to field-table entry i.
std::vector<int> SheetReading::verdicts() const {
    std::vector<int> values;
    values.reserve(fields.size());
    for (const FieldReading& f : fields)
        values.push_back(f.verdict.value_or(0));
    return values;
}

// A refused sheet has no fields, so without this check a result would be built from no verdicts.
std::string SheetReading::resultText(int answerCount) const {
    if (refused())
        throw std::logic_error("a refused sheet has no recognition result");
    return recognitionResult(verdicts(), answerCount);
}

// The text ends with a newline so that callers can append their own last line. The sizes are
// differences of the box edges: [1100,1104] gives 4, though it spans 5 columns.
std::string bigComponentReport(const BigComponent& c) {
    const ComponentStats& s = c.stats;
    std::string text;
    text << "  Big component found: " << s.n << ".\n"
         << "  xSize is " << s.xExt() << " ySize is " << s.yExt() << ".\n"
         << "  Enclosing box is [" << s.minX << "," << s.maxX << "]x[" << s.minY << "," << s.maxY
         << "].\n"
         << "  Limit is: " << c.limit << ".\n"
         << "  Weight is: " << c.weight << ".\n"
         << "  Thinnes is: " << c.thinness << ".\n";
    return text;
}

std::string suspectedLineReport(const BigComponent& c) {
    std::string text = bigComponentReport(c);
    text << "  Line suspected. Processing with fingers crossed. " << c.markersBefore;
    return text;
}

// The number after "scan nr" is the count of markers accepted before the blot.
Refusal wrongImageRefusal(const BigComponent& blot) {
    std::string text = bigComponentReport(blot);
    text << "  Wrong image. Skipping scan nr " << blot.markersBefore;
    return {RefusalKind::wrongImage, blot.markersBefore, blot, std::nullopt, text};
}

Refusal markerCountRefusal(int markersFound) {
    std::string text;
    text << "Incorrect number of markers: required 4 markers, found " << markersFound;
    return {RefusalKind::markerCount, markersFound, std::nullopt, std::nullopt, text};
}

// The marker count is fixed at 4 because a frame is judged only once four markers are found.
Refusal implausibleFrameRefusal(const FrameDeviation& d) {
    std::string text;
    text << "Implausible marker frame: the sheet is turned too far, mirrored or not the template's"
         << " sheet (turn " << d.turnDegrees << " degrees, shear " << d.shearDegrees
         << " degrees, scale " << d.scaleA << " x " << d.scaleB << (d.mirrored ? ", mirrored" : "")
         << ", fourth marker " << d.fourthMarkerOffset << " pixels off, print at " << d.printedShare
         << " of the fields)";
    return {RefusalKind::implausibleFrame, 4, std::nullopt, d, text};
}

// Tolerated lines are logged first, so they appear in the log even when the sheet is then refused.
void announceSurvey(const MarkerSurvey& survey) {
    for (const BigComponent& line : survey.suspectedLines)
        out << suspectedLineReport(line) << std::endl;
    if (!survey.refusal)
        return;
    const Refusal& refusal = *survey.refusal;
    std::cout << refusal.text << std::endl;
    if (refusal.kind == RefusalKind::wrongImage)
        out << refusal.text << std::endl;
    throw ScanException(refusal.text);
}

}  // namespace recognition
