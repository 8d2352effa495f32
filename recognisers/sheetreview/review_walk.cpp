#include "recognisers/sheetreview/review_walk.h"

#include <array>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

#include "platform/private_directory.h"
#include "platform/system_error.h"
#include "recognisers/common/record_files.h"
#include "recognisers/sheetreview/review_files.h"
#include "recognisers/sheetreview/review_image.h"
#include "recognisers/sheetwalk/sheet_loader.h"
#include "recognisers/sheetwalk/sheet_lookup.h"
#include "recognition/recognition_result.h"
#include "recognition/test_img.h"

namespace sheetreview {

namespace {

// A failure that ends the review instead of making one sheet unreadable.
class ReviewError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The four numbers are the first four fields of the result.
std::array<int, 4> numbersOf(const std::string& result) {
    std::array<int, 4> numbers{};
    std::size_t at = 0;
    for (int& number : numbers) {
        const std::size_t end = result.find(';', at);
        number = std::stoi(result.substr(at, end - at));
        at = end + 1;
    }
    return numbers;
}

// The numbers from 1 to last that may have an image (a name of the lookup in the working
// directory) or have a line in records.txt: the only ones that need a row of their own.
std::set<int> numbersToLookAt(int last, const std::map<int, std::string>& recorded) {
    std::set<int> numbers;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        if (const int n = sheetwalk::numberOfImageName(entry.path().filename().string());
            n > 0 && n <= last)
            numbers.insert(n);
    for (auto it = recorded.lower_bound(1); it != recorded.end() && it->first <= last; ++it)
        numbers.insert(it->first);
    return numbers;
}

constexpr std::size_t firstAnswerEntry = 22;

void fillFromReading(SheetRow& row, const recognition::SheetReading& reading) {
    if (reading.refused()) {
        row.status = SheetStatus::refused;
        row.error = reading.survey.refusal->text;
        row.refusal = reading.survey.refusal->kind;
        row.markersFound = reading.survey.refusal->markersFound;
        return;
    }
    row.status = SheetStatus::recognised;
    const std::string result = reading.resultText(recognition::answerPositions);
    row.recordLine = row.file + ";" + std::to_string(row.number) + ";" + result;
    row.numbers = numbersOf(result);
    for (std::size_t i = 0; i < reading.fields.size(); ++i) {
        const int verdict = reading.fields[i].verdict.value_or(0);
        const bool answer =
            i >= firstAnswerEntry && i < firstAnswerEntry + recognition::answerPositions;
        row.marked += answer && verdict == 1;
        row.ambiguous += verdict == -1;
        if (answer)
            row.answers.push_back(verdict);
    }
}

// A converter that could not read the image makes the sheet unreadable, with the converter's
// reason; any other failure (its output could not be written) ends the review.
void judgeFailedConversion(const sheetwalk::FailedConversion& failure) {
    if (failure.imageUnreadable())
        throw std::runtime_error(failure.message);
    throw ReviewError("Cannot convert " + failure.image + ": " + failure.message);
}

SheetRow reviewSheet(int n, const WalkSettings& settings, const std::string& scratch) {
    SheetRow row;
    row.number = n;
    row.lastNumber = n;
    if (const auto found = settings.recorded.find(n); found != settings.recorded.end())
        row.recordedLine = found->second;
    TestImg sheet;
    try {
        const auto shownName =
            sheetwalk::loadSheet(n, settings.toolDir, sheet, scratch, judgeFailedConversion);
        if (!shownName)
            return row;
        row.file = *shownName;
    } catch (const ReviewError&) {
        throw;
    } catch (const std::string& e) {
        row.status = SheetStatus::unreadable;
        row.error = e.substr(0, e.find_last_not_of('\n') + 1);
        row.file = sheetwalk::imageFound(n);
        return row;
    } catch (const std::exception& e) {
        row.status = SheetStatus::unreadable;
        row.error = e.what();
        row.file = sheetwalk::imageFound(n);
        return row;
    }
    const recognition::SheetReading reading = sheet.readSheet();
    fillFromReading(row, reading);
    row.image = recognisers::baseName(n) + ".png";
    writeReviewFile(settings.reviewDir + "/" + row.image, [&](const std::string& path) {
        writeReviewImage(sheet, reading, row, path, settings.language);
    });
    return row;
}

// A directory of the run's own for the scratch bitmap, removed with it when the walk ends.
std::unique_ptr<platform::PrivateDirectory> makeScratchDirectory() {
    try {
        return std::make_unique<platform::PrivateDirectory>("sheetreview");
    } catch (const platform::SystemError& e) {
        throw std::runtime_error("Cannot make a scratch directory like " + e.subject() + ": " +
                                 e.reason());
    }
}

// A missing number with no line in records.txt right after a run of such numbers joins it.
void addRow(std::vector<SheetRow>& rows, const SheetRow& row) {
    const auto bare = [](const SheetRow& r) {
        return r.status == SheetStatus::missing && r.recordedLine.empty();
    };
    if (!rows.empty() && bare(rows.back()) && bare(row) && rows.back().lastNumber + 1 == row.number)
        rows.back().lastNumber = row.lastNumber;
    else
        rows.push_back(row);
}

}  // namespace

std::vector<SheetRow> walkSheets(const WalkSettings& settings) {
    const int last = sheetwalk::lastRecordNumberToWalk();
    std::filesystem::create_directories(settings.reviewDir);
    const auto scratchDirectory = makeScratchDirectory();
    const std::string scratch = (scratchDirectory->path() / "scanned.bmp").string();
    std::vector<SheetRow> rows;
    const auto add = [&](const SheetRow& row) {
        if (settings.progress)
            settings.progress(row.lastNumber, last, row);
        addRow(rows, row);
    };
    long long next = 1;  // the first number not yet looked at
    for (const int n : numbersToLookAt(last, settings.recorded)) {
        if (n > next)
            add(missingRun(static_cast<int>(next), n - 1));
        add(reviewSheet(n, settings, scratch));
        next = n + 1LL;
    }
    if (next <= last)
        add(missingRun(static_cast<int>(next), last));
    return rows;
}

}  // namespace sheetreview
