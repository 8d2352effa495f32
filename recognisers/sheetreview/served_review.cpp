/*
 * Joins the sheets walked once with corrections that can change between requests. The constructor
 * prepares what stays fixed: the scope in which decisions are read and the table of images. page()
 * reads the corrections anew, scores the exam when there is a key, and hands the page builder
 * callbacks that look up each row's state. decide() changes only the corrections file, so its
 * effect shows when page() is next called. The mutex covers the writing of decisions, not the
 * building of pages.
 */
#include "recognisers/sheetreview/served_review.h"

#include "imagecore/file_exists.h"
#include "recognisers/common/html_text.h"
#include "recognisers/scoring/exam_results.h"
#include "recognisers/scoring/input_text.h"
#include "recognisers/scoring/records.h"
#include "recognisers/sheetreview/review_page.h"
#include "recognisers/sheetreview/served_controls.h"

namespace sheetreview {

using recognisers::escaped;

namespace {

// What the page shows of the corrections and the scoring now; `problem` tells what could not
// be read or applied.
struct CurrentState {
    // Filled in this order by currentState; after an error the members already filled are kept and
    // the later ones stay empty.
    scoring::Corrections corrections;
    SheetDecisions decisions;
    std::map<int, scoring::ResultRow> results;
    std::string problem;
};

// An InputError does not stop the page: it becomes the problem text. If the records cannot be
// parsed, for example, the corrections and decisions are already set and still shown, only without
// points.
CurrentState currentState(const ReviewData& data) {
    CurrentState state;
    try {
        state.corrections = currentCorrections(data.correctionsPath);
        state.decisions = SheetDecisions(state.corrections, !data.map.empty());
        if (!data.key)
            return state;
        // No records file yet counts as no records, not as an error.
        const scoring::Records records = FileExists(data.recordsPath)
                                             ? scoring::readRecordsFile(data.recordsPath)
                                             : scoring::Records{data.recordsPath, {}, {}};
        scoring::ExamOptions options;
        options.lastRecordNumber = data.lastRecordNumber;
        options.variantNumber = data.variantNumber;
        // Rows without a positive sheet number are dropped, as the page looks results up by record
        // number.
        for (scoring::ResultRow& row :
             scoring::scoreExam(*data.key, records, data.map, state.corrections, options).rows)
            if (row.sheet > 0)
                state.results[row.sheet] = std::move(row);
    } catch (const scoring::InputError& e) {
        state.problem = recognisers::in(data.language, e.message());
    }
    return state;
}

// The student list goes here, once for the page, because the assign forms of all rows share it.
std::string beforeTable(const ReviewData& data, const CurrentState& state) {
    std::string html = "<p class=\"hint\">";
    html += in(data.language, {"Każda decyzja zapisuje się od razu w pliku ",
                               "Each decision is stored at once in "});
    html += escaped(data.correctionsPath) + "; records.txt " +
            in(data.language, {"pozostaje bez zmian.", "stays as it is."}) + "</p>\n";
    if (!state.problem.empty())
        html += "<p class=\"error\">" + escaped(state.problem) + "</p>\n";
    return html + studentList(data.map) + "\n";
}

}  // namespace

ServedReview::ServedReview(ReviewData data) : data_(std::move(data)) {
    // The scope points into data_, so it holds only while this object stays where it is; the mutex
    // member already rules out copying and moving.
    scope_.rows = &data_.rows;
    scope_.map = &data_.map;
    scope_.language = data_.language;
    // Without a key the scope keeps its own default number of questions.
    if (data_.key) {
        scope_.questions = data_.key->questionCount;
        scope_.keyedCount = true;
    }
    // Only rows that have a review image get an entry.
    for (const SheetRow& row : data_.rows)
        if (!row.image.empty())
            images_[row.image] = data_.imageDir + "/" + row.image;
}

std::string ServedReview::page() const {
    const CurrentState state = currentState(data_);
    PageSettings settings;
    settings.title = data_.title;
    settings.language = data_.language;
    settings.map = &data_.map;
    settings.where = Where::servedPage;
    settings.extraStyle = controlsStyle();
    settings.beforeTable = beforeTable(data_, state);
    // The callbacks refer to the local state, and controls.result points into its map, so they may
    // be used only until page() returns.
    settings.decisions = [&](const SheetRow& row) {
        SheetControls controls;
        controls.language = data_.language;
        controls.questions = scope_.questions;
        controls.withMap = !data_.map.empty();
        if (const scoring::SheetCorrections* decided = state.decisions.of(row.number))
            controls.decided = *decided;
        if (const auto found = state.results.find(row.number); found != state.results.end())
            controls.result = &found->second;
        return sheetControls(row, controls);
    };
    settings.corrections = &state.decisions;
    settings.takeBack = [&](const SheetRow& row, const scoring::Correction& correction) {
        return takeBackForm(row, correction, data_.language);
    };
    return reviewPage(data_.rows, settings);
}

int ServedReview::decide(const FormFields& form) {
    // Reading the form needs only the scope, which does not change after construction, so it is
    // done before the lock is taken.
    const Decision decision = readDecision(form, scope_);
    // Held while the file is read, changed and written; otherwise two decisions made at once could
    // start from the same contents and one would be lost.
    const std::lock_guard<std::mutex> lock(writing_);
    applyDecision(decision, scope_, data_.correctionsPath);
    return decision.correction.sheet;
}

// The name is looked up, not joined to a path, so only images of the walked rows can be found. The
// pointer stays valid as long as this object, since the table is not changed after construction.
const std::string* ServedReview::image(const std::string& name) const {
    const auto found = images_.find(name);
    return found == images_.end() ? nullptr : &found->second;
}

}  // namespace sheetreview
