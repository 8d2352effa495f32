// What was read from one sheet: the accepted markers, every field's place and verdict, or why
// the sheet was refused.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "imagecore/sorter.h"
#include "recognition/component_survey.h"
#include "recognition/frame_deviation.h"

namespace recognition {

// A big component of the marker survey with the measures it was judged by.
struct BigComponent {
    ComponentStats stats;
    int limit = 0;  // the big-component limit it reached
    double weight = 0;
    double thinness = 0;
    int markersBefore = 0;  // markers accepted when it was met
};

enum class RefusalKind {
    wrongImage,        // a solid blot
    markerCount,       // not exactly four markers
    implausibleFrame,  // four markers, but no plausible assignment of them to the corners
};

struct Refusal {
    RefusalKind kind;
    int markersFound = 0;                 // markers accepted when the sheet was refused
    std::optional<BigComponent> blot;     // for wrongImage
    std::optional<FrameDeviation> frame;  // for implausibleFrame: the markers in reading order
    std::string text;                     // the text of the ScanException
};

// Outcome of the marker survey: markers as accepted (sorted when there are four), the thin
// lines that were tolerated, and the refusal if any.
struct MarkerSurvey {
    std::vector<Pair> markers;
    std::vector<BigComponent> suspectedLines;
    std::optional<Refusal> refusal;
};

// One field-table entry on the sheet. Placeholders are not judged and have no place.
struct FieldReading {
    int x = 0;
    int y = 0;
    std::optional<int> verdict;  // 1, 0 or -1
};

struct SheetReading {
    MarkerSurvey survey;
    CornerMarkers corners{};           // the markers as read: lower-left, lower-right, upper-left,
                                       // upper-right of the sheet (also when turned)
    std::vector<FieldReading> fields;  // one per field-table entry; empty when refused

    bool refused() const { return survey.refusal.has_value(); }
    // One verdict per field-table entry, 0 for an entry not judged.
    std::vector<int> verdicts() const;
    // The recognition result text; the sheet must not be refused.
    std::string resultText(int answerCount) const;
};

// The report on a big component, without its last line.
std::string bigComponentReport(const BigComponent& c);
// The log line of a tolerated line.
std::string suspectedLineReport(const BigComponent& c);
Refusal wrongImageRefusal(const BigComponent& blot);
Refusal markerCountRefusal(int markersFound);
Refusal implausibleFrameRefusal(const FrameDeviation& readingOrder);

// Writes what the survey reports (lines to the log; a refusal to standard output, and a blot
// also to the log) and throws ScanException for a refused sheet.
void announceSurvey(const MarkerSurvey& survey);

}  // namespace recognition
