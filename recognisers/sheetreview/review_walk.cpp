#include "review_walk.h"

#include <exception>
#include <filesystem>
#include <limits>

#include "file_exists.h"
#include "record_files.h"
#include "recognition_result.h"
#include "review_image.h"
#include "sheet_loader.h"
#include "test_img.h"

namespace sheetreview {

namespace {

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

// The image that the lookup order takes for n.
std::string imageFound(int n) {
    const std::string base = recognisers::baseName(n);
    for (const char* extension : {".bmp", ".png", ".tif"})
        if (FileExists(base + extension))
            return base + extension;
    return base;
}

constexpr std::size_t firstAnswerEntry = 22;

void fillFromReading(SheetRow& row, const SheetReading& reading) {
    if (reading.refused()) {
        row.status = SheetStatus::refused;
        row.error = reading.survey.refusal->text;
        return;
    }
    row.status = SheetStatus::recognised;
    const std::string result = reading.resultText(answerPositions);
    row.recordLine = row.file + ";" + std::to_string(row.number) + ";" + result;
    row.numbers = numbersOf(result);
    for (std::size_t i = 0; i < reading.fields.size(); ++i) {
        const int verdict = reading.fields[i].verdict.value_or(0);
        const bool answer = i >= firstAnswerEntry && i < firstAnswerEntry + answerPositions;
        row.marked += answer && verdict == 1;
        row.ambiguous += verdict == -1;
    }
}

SheetRow reviewSheet(int n, const WalkSettings& settings, const std::string& scratch) {
    SheetRow row;
    row.number = n;
    if (const auto found = settings.recorded.find(n); found != settings.recorded.end())
        row.recordedLine = found->second;
    TestImg sheet;
    try {
        const auto shownName = loadSheet(n, settings.toolDir, sheet, scratch);
        if (!shownName)
            return row;
        row.file = *shownName;
    } catch (const std::string& e) {
        row.status = SheetStatus::unreadable;
        row.error = e.substr(0, e.find_last_not_of('\n') + 1);
        row.file = imageFound(n);
        return row;
    } catch (const std::exception& e) {
        row.status = SheetStatus::unreadable;
        row.error = e.what();
        row.file = imageFound(n);
        return row;
    }
    const SheetReading reading = sheet.readSheet();
    fillFromReading(row, reading);
    row.image = recognisers::baseName(n) + ".png";
    writeReviewImage(sheet, reading, row, settings.reviewDir + "/" + row.image);
    return row;
}

}  // namespace

std::vector<SheetRow> walkSheets(const WalkSettings& settings) {
    if (!FileExists(recognisers::lastRecordNumberFile))
        throw "File lastRecordNumber.txt missing!";
    const int last = recognisers::readLastRecordNumber();
    std::filesystem::create_directories(settings.reviewDir);
    const std::string scratch = settings.reviewDir + "/.scanned.bmp";
    std::vector<SheetRow> rows;
    for (int n = 1; n <= last; ++n) {
        rows.push_back(reviewSheet(n, settings, scratch));
        if (settings.progress)
            settings.progress(n, last, rows.back());
        if (n == std::numeric_limits<int>::max())
            break;
    }
    return rows;
}

}  // namespace sheetreview
