// Aligning a sheet through its markers and judging every field of the table.
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "recognition/field_cutout.h"
#include "recognition/half_turn.h"
#include "recognition/mark_decision.h"
#include "recognition/parallel_fields.h"
#include "recognition/rounding.h"
#include "recognition/sheet_frame.h"
#include "recognition/sheet_reading.h"
#include "recognition/template_layout.h"
#include "recognition/test_img.h"

namespace {

using recognition::announceSurvey, recognition::chooseFrame, recognition::cutOut,
    recognition::FieldReading, recognition::fieldThreads, recognition::forEachInParallel,
    recognition::FrameChoice, recognition::halfTurned, recognition::implausibleFrameRefusal,
    recognition::MarkerFrame, recognition::markVerdict, recognition::RefusalKind,
    recognition::rounded, recognition::SheetReading, recognition::templateMarkCount,
    recognition::turnedBack, recognition::uprightFrame;

// Refusals that a sheet fed upside down can give; a blot stays a blot however it is turned.
bool refusedForMarkersOrFrame(const SheetReading& reading) {
    // refused() has to come first, because the kind is read through the refusal, which is there
    // only for a refused sheet.
    return reading.refused() && reading.survey.refusal->kind != RefusalKind::wrongImage;
}

}  // namespace

// Reads the sheet as it was fed and, if markers or frame are refused, once more on a copy turned
// by half. The second reading counts only if it succeeds; otherwise the first refusal is the one
// returned.
SheetReading TestImg::readSheet() const {
    if (fields.size() < templateMarkCount)
        throw std::logic_error("TestImg::setup must run before a sheet is recognised");
    SheetReading reading = readAligned(FrameSearch::anyAssignment);
    if (!refusedForMarkersOrFrame(reading))
        return reading;
    SheetReading turned = halfTurned(*this).readAligned(FrameSearch::uprightOnly);
    if (turned.refused())
        return reading;
    return turnedBack(std::move(turned), reading.survey, space());
}

// Goes from markers to frame to field positions to verdicts. A refusal is stored in the reading
// and ends the work early, with no fields filled in.
SheetReading TestImg::readAligned(FrameSearch search) const {
    SheetReading reading;
    reading.survey = surveyMarkers();
    if (reading.refused())
        return reading;

    const FrameChoice choice = search == FrameSearch::anyAssignment
                                   ? chooseFrame(*this, reading.survey.markers)
                                   : uprightFrame(*this, reading.survey.markers);
    if (!choice.corners) {
        reading.survey.refusal = implausibleFrameRefusal(choice.readingOrder);
        return reading;
    }
    reading.corners = *choice.corners;
    const MarkerFrame frame(reading.corners[0], reading.corners[1], reading.corners[2]);
    // Sized to the whole table so that indices match its entries; an entry without a field keeps
    // its default reading.
    reading.fields.resize(fields.size());
    std::vector<int> judged;  // the table entries that have a field
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const double u = fields[i].x;
        const double v = fields[i].y;
        // An entry of (0, 0) has no field. One positive coordinate is enough, so (-0.125, 0.25), a
        // field left of the markers, is still judged.
        if (u > 0 || v > 0) {
            FieldReading& f = reading.fields[i];
            f.x = rounded(frame.o.x + u * frame.a.x + v * frame.b.x);
            f.y = rounded(frame.o.y + u * frame.a.y + v * frame.b.y);
            judged.push_back(static_cast<int>(i));
        }
    }
    // The indices in judged are distinct and reading.fields no longer changes size, so each call
    // writes to an element of its own and needs no lock.
    forEachInParallel(static_cast<int>(judged.size()), fieldThreads(), [&](int k) {
        FieldReading& f = reading.fields[judged[k]];
        f.verdict = extractField(judged[k], f.x, f.y);
    });
    return reading;
}

std::string TestImg::extractFields(int answerCount) const {
    const SheetReading reading = readSheet();
    // readSheet hands a marker or frame refusal back inside the reading, so the survey is
    // announced here, before the result text is asked for.
    announceSurvey(reading.survey);
    return reading.resultText(answerCount);
}

int TestImg::extractField(int index, int x, int y) const {
    const int half = fieldSize / 2;
    TestImg field(fldSpaceCR, true);
    // The sheet pixel (x, y) lands on the field pixel (half, half). Near an edge the part beyond
    // the sheet stays without ink.
    cutOut(*this, x - half, y - half, field);
    // The number entries are 0 to 8 and those from 272 on; 9 to 271 are judged as they were cut
    // out.
    const bool numberEntry = index < 9 || index > 271;
    if (numberEntry) {
        TestImg thickened(field);
        // Clearing the margins first keeps ink at the edge of the cut-out from being spread
        // inwards. Adding the result to the untouched field brings back the original ink there.
        thickened.clearMargins(2).dilateX8(2).erodeSX8(1);
        field += thickened;
    }
    return markVerdict(field);
}
