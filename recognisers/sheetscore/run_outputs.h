// How a run puts its files in place: every name checked first, the marked sheets drawn aside,
// the results and the report written under temporary names and renamed together, and only then
// the marked sheets put into raport/karty/, which then holds exactly this run's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/private_directory.h"
#include "recognisers/examreport/marked_sheets.h"
#include "recognisers/scoring/exam_results.h"
#include "recognisers/sheetscore/new_directories.h"
#include "recognisers/sheetscore/score_options.h"

namespace sheetscore {

class RunOutputs {
  public:
    explicit RunOutputs(const Options& options);

    // Makes the results directory and checks every output name (links refused). Throws
    // std::runtime_error.
    void prepare();
    // Each scored sheet with the key drawn on it, aside in a private directory. Throws
    // std::runtime_error when a picture cannot be written.
    void drawMarkedSheets(const scoring::AnswerKey& key, const scoring::ExamResults& results);
    // Writes the results and the report and renames them into place; the results' rows are let
    // go meanwhile. A failure leaves every earlier file as it was, and no directory of this run.
    void write(const scoring::AnswerKey& key, scoring::ExamResults& results);
    // After write: the marked sheets (and their PDF) into the report's directory, and the marked
    // sheets of earlier runs that this run has not drawn removed. Throws std::runtime_error.
    void placeMarkedSheets();

    const examreport::MarkedSheets& markedSheets() const { return sheets_; }
    // Where the marked sheets go: raport/karty in the results directory.
    std::string markedSheetsDirectory() const;
    // The files of the closing line: the results, and the report's page and PDF when written.
    std::vector<std::string> written() const;

  private:
    // raport/kopie.pdf in the results directory.
    std::string copiesPdfName() const;

    const Options& options_;
    std::string csv_, workbook_, grades_;
    NewDirectories made_;
    std::unique_ptr<platform::PrivateDirectory> drawn_;
    examreport::MarkedSheets sheets_;
};

}  // namespace sheetscore
