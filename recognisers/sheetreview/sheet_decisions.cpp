/*
 * Works out which doubts about a sheet the corrections have answered. The constructor keeps two
 * views of them by sheet: what they decide together, and the lines still in force. decides()
 * judges one doubt, decided() applies it to all doubts of a row, and settled() and open() sum that
 * up. Nothing changes after construction, so new corrections need a new object.
 */
#include "recognisers/sheetreview/sheet_decisions.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace sheetreview {

namespace {

bool anyAnswerSet(const scoring::SheetCorrections& own) {
    return std::any_of(own.answers.begin(), own.answers.end(),
                       [](const auto& answer) { return answer.has_value(); });
}

}  // namespace

SheetDecisions::SheetDecisions(const scoring::Corrections& corrections, bool withMap)
    : bySheet_(scoring::correctionsBySheet(corrections)), withMap_(withMap) {
    // Goes from the last line to the first, so the first line met for a target is the one in force
    // and earlier ones are passed over. For question 3 = A, question 5 = B, question 3 = C on one
    // sheet it keeps 3 = C and 5 = B.
    std::set<std::tuple<int, scoring::Correction::Kind, int>> later;
    for (auto line = corrections.lines.rbegin(); line != corrections.lines.rend(); ++line) {
        const scoring::CorrectionTarget t = scoring::targetOf(*line);
        if (later.insert({t.sheet, t.kind, t.question}).second)
            linesBySheet_[line->sheet].push_back(*line);
    }
    // The lines were gathered backwards; this restores the order of the file, 5 = B before 3 = C
    // in that case.
    for (auto& [sheet, lines] : linesBySheet_)
        std::reverse(lines.begin(), lines.end());
}

const scoring::SheetCorrections* SheetDecisions::of(int sheet) const {
    const auto found = bySheet_.find(sheet);
    return found == bySheet_.end() ? nullptr : &found->second;
}

bool SheetDecisions::assignedOrLeftOut(int sheet) const {
    const scoring::SheetCorrections* own = of(sheet);
    return own != nullptr && (own->skipped || own->album);
}

// Leaving the sheet out answers every doubt. Otherwise each kind asks for the correction that
// would resolve it.
bool SheetDecisions::decides(const Doubt& doubt, const scoring::SheetCorrections& own) const {
    if (own.skipped)
        return true;
    switch (doubt.kind) {
        case DoubtKind::refused:
        case DoubtKind::unreadable:
            // Keyed-in answers do not tell whose sheet it is, so with a map the student must be
            // assigned too.
            return own.keyedIn && (!withMap_ || own.album);
        case DoubtKind::ambiguousAnswer:
        case DoubtKind::doubleMark:
            // The range is checked first because the question becomes an index into answers; a
            // number outside it leaves the doubt undecided.
            return doubt.question >= 1 && doubt.question <= scoring::largestQuestionCount &&
                   own.answers[static_cast<std::size_t>(doubt.question - 1)].has_value();
        case DoubtKind::noAnswer:
        case DoubtKind::beyondQuestions:
            // One corrected question is enough, whichever it is.
            return anyAnswerSet(own);
        case DoubtKind::failedCheck:
            return own.album.has_value();
        case DoubtKind::duplicateNumbers:
            // Can be decided from other sheets: if sheet 4's doubt lists sheet 9, assigning 9 or
            // leaving it out decides it for 4 as well.
            return own.album || std::all_of(doubt.sheets.begin(), doubt.sheets.end(),
                                            [this](int other) { return assignedOrLeftOut(other); });
    }
    return false;
}

std::vector<bool> SheetDecisions::decided(const SheetRow& row) const {
    std::vector<bool> decided(row.doubts.size(), false);
    // A sheet without corrections is still judged, with an empty set, because its doubt about
    // duplicate numbers may be decided by corrections of other sheets.
    static const scoring::SheetCorrections none;
    const scoring::SheetCorrections* own = of(row.number);
    for (std::size_t i = 0; i < row.doubts.size(); ++i)
        decided[i] = decides(row.doubts[i], own ? *own : none);
    return decided;
}

bool SheetDecisions::settled(const SheetRow& row) const {
    const std::vector<bool> decided = this->decided(row);
    // A row without doubts is neither settled nor open: all_of would be true for an empty list,
    // hence the check.
    return !decided.empty() &&
           std::all_of(decided.begin(), decided.end(), [](bool d) { return d; });
}

bool SheetDecisions::open(const SheetRow& row) const {
    const std::vector<bool> decided = this->decided(row);
    return std::any_of(decided.begin(), decided.end(), [](bool d) { return !d; });
}

std::vector<scoring::Correction> SheetDecisions::linesOf(int sheet) const {
    const auto found = linesBySheet_.find(sheet);
    return found == linesBySheet_.end() ? std::vector<scoring::Correction>() : found->second;
}

}  // namespace sheetreview
