// The review as the server shows it: the sheets walked once, the corrections read from the disk
// at every request, and, with an answer key, the points and grades the scoring library gives.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "recognisers/scoring/answer_key.h"
#include "recognisers/scoring/sheet_map.h"
#include "recognisers/sheetreview/review_decisions.h"
#include "recognisers/sheetreview/sheet_row.h"

namespace sheetreview {

struct ReviewData {
    std::string title;
    Language language = Language::polish;
    std::vector<SheetRow> rows;
    scoring::SheetMap map;
    std::optional<scoring::AnswerKey> key;
    std::string recordsPath = "records.txt";
    std::string correctionsPath = "poprawki.txt";
    std::string imageDir = "review";
    int lastRecordNumber = 0;
    int variantNumber = 0;  // of blank forms: the number that holds the variant (1 to 4)
};

class ServedReview {
  public:
    explicit ServedReview(ReviewData data);

    // The page with the corrections as the file holds them now.
    std::string page() const;
    // Takes the decision of the form (one at a time, each from the file as it is on disk) and
    // returns the record number it concerns. Throws DecisionError, scoring::InputError or
    // std::runtime_error (see applyDecision).
    int decide(const FormFields& form);
    // The path of a review image by its bare name; null for any other name.
    const std::string* image(const std::string& name) const;
    Language language() const { return data_.language; }

  private:
    ReviewData data_;
    DecisionScope scope_;
    std::map<std::string, std::string> images_;
    std::mutex writing_;
};

}  // namespace sheetreview
