/*
 * Draws sample answer sheets, writes them as scanned images with their companion files, and reads
 * back what the review tools make of them. One set is reviewed once by the program and shared
 * through a lazily made instance; the other is written into a directory of the caller's, together
 * with the texts its rows must show. The remaining functions turn CSV results, table rows of the
 * page and PNG files into values that tests can compare.
 */
#include "recognisers/sheetreview/test_support/review_fixture.h"

#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "recognisers/scoring/sheet_code.h"
#include "recognisers/scoring/test_support/sheet_map_file.h"
#include "testsupport/files.h"
#include "testsupport/program_run.h"
#include "tools/sheetgen/image_writers.h"
#include "tools/sheetgen/sheet_drawing.h"

namespace sheetreview_testing {

namespace {

namespace fs = std::filesystem;
using namespace sheetgen;

std::string recordLine(const std::string& file, int n, const SheetContent& content) {
    return file + ";" + std::to_string(n) + ";" + expectedResult(content) + "\n";
}

// Random sheets come from one generator with a fixed seed, so runs repeat. Adding, removing or
// moving a draw changes everything drawn after it.
std::unique_ptr<ReviewedDirectory> makeReviewed() {
    auto r = std::make_unique<ReviewedDirectory>();
    // The process number keeps test programs running side by side apart; a directory left by an
    // earlier process of the same number is cleared first.
    r->dir = fs::temp_directory_path() / ("sheetreview_test_" + std::to_string(::getpid()));
    fs::remove_all(r->dir);
    fs::create_directories(r->dir);
    const auto at = [&](const std::string& name) { return (r->dir / name).string(); };

    writeBmp(drawTemplate(), at("wzorzec.bmp"));
    std::mt19937 rng(13);
    r->first = SheetContent::random(rng);
    // Takes options 3, 44, 85 and so on, and clears the answer at each, so a heavy outline there
    // never lies on a marked option.
    for (int i = 3; i < answerCount; i += 41) {
        r->first.heavyOutlines[i] = true;
        r->first.answers[i] = false;
    }
    r->firstDistortion = Distortion::random(rng);
    writeImage(drawSheet(r->first, r->firstDistortion), at("skaner0001.bmp"));
    const SheetContent second = SheetContent::random(rng);
    writeImage(drawSheet(second, Distortion::random(rng)), at("skaner0002.png"));
    writeImage(drawSheet({}, Distortion::none(), Defect::Blot), at("skaner0003.bmp"));
    // Number 4 is left out on purpose: with the last record number at 6, the review meets a record
    // without an image.
    writeImage(drawSheet({}, Distortion::none(), Defect::MissingMarker), at("skaner0005.bmp"));
    testsupport::writeFile(at("skaner0006.bmp"), "BM not really a bitmap");
    testsupport::writeFile(at("lastRecordNumber.txt"), "6\n");

    SheetContent changed = second;
    changed.answers[0] = !changed.answers[0];
    // Sheet 1 has two lines, the first with another sheet's content, so a reader that took the
    // earlier one would show a difference. Sheet 2's line differs from its image in the first
    // answer only.
    r->records = recordLine("skaner0001.bmp", 1, second) +
                 recordLine("skaner0001.bmp", 1, r->first) +
                 recordLine("skaner0002.png", 2, changed);
    testsupport::writeFile(at("records.txt"), r->records);

    const testsupport::ProgramResult run =
        testsupport::runProgram(std::string(TOOL_DIR) + "/sheetreview", {TOOL_DIR}, r->dir);
    // A failed run does not throw here; status and output are kept for the tests to judge.
    r->status = run.status;
    r->out = run.out;
    r->err = run.err;
    return r;
}

// The holder is a function of its own so that the exit handler, which captures nothing, can reach
// the same instance.
std::unique_ptr<ReviewedDirectory>& reviewed() {
    static std::unique_ptr<ReviewedDirectory> instance;
    return instance;
}

// The content of a coded sheet of the serial with question 1 answered A and the marks given
// as question (from 1) and option (0 for A).
SheetContent codedContent(int serial, std::vector<std::pair<int, int>> marks = {{1, 0}}) {
    SheetContent content;
    const scoring::SheetNumbers numbers = scoring::encodeSheetCode({serial, 0});
    std::copy(numbers.begin(), numbers.end(), content.numbers.begin());
    // Questions count from 1 and options from 0 in one flat array: with five options to a
    // question, {3, 1} sets index (3 - 1) * 5 + 1 = 11, question 3 option B.
    for (const auto& [question, option] : marks)
        content.answers[static_cast<std::size_t>((question - 1) * optionsPerQuestion + option)] =
            true;
    return content;
}

Distortion turnedTooFar() {
    Distortion distortion;
    distortion.angleDegrees = 8;
    distortion.scale = 0.925;
    return distortion;
}

}  // namespace

// The record numbers written here, the texts expected in exam.sheets and the serials in the map
// depend on one another; a changed sheet needs its entry below changed too.
GeneratedExam writeDoubtfulExam(const std::filesystem::path& dir) {
    const auto at = [&](int n) {
        char name[32];
        std::snprintf(name, sizeof name, "skaner%04d.bmp", n);
        return (dir / name).string();
    };
    const auto write = [&](int n, const SheetContent& content, const Distortion& distortion,
                           Defect defect) {
        writeImage(drawSheet(content, distortion, defect), at(n));
    };
    writeBmp(drawTemplate(), (dir / "wzorzec.bmp").string());
    GeneratedExam exam;
    SheetContent ambiguous = codedContent(1);
    // Index 11 * optionsPerQuestion + 2 is option C of question 12, the one named in the expected
    // text.
    ambiguous.heavyOutlines[11 * optionsPerQuestion + 2] = true;
    write(1, ambiguous, Distortion::none(), Defect::None);
    write(2, codedContent(2, {{3, 1}, {3, 3}, {7, 0}, {7, 4}}), Distortion::none(), Defect::None);
    // The empty list replaces the default mark on question 1; without it this sheet would not be
    // blank.
    write(3, codedContent(3, {}), Distortion::none(), Defect::None);
    write(4, codedContent(4), Distortion::none(), Defect::None);
    // Serial 4 again, with another answer, so sheets 4 and 5 share their numbers without being the
    // same sheet.
    write(5, codedContent(4, {{2, 1}}), Distortion::none(), Defect::None);
    SheetContent misread = codedContent(6);
    // Flips the lowest bit of one of the four numbers, after which they no longer form the code
    // that was encoded.
    misread.numbers[1] ^= 1;
    write(6, misread, Distortion::none(), Defect::None);
    write(7, {}, Distortion::none(), Defect::Blot);
    write(8, {}, Distortion::none(), Defect::MissingMarker);
    write(9, codedContent(5), turnedTooFar(), Defect::None);
    // Starts with the two letters of a bitmap, so only reading further shows that it is none.
    testsupport::writeFile(at(10), "BM not really a bitmap");
    write(11, codedContent(7), Distortion::none(), Defect::None);
    // The exam has 20 questions, so the marks on 25 and 40 lie beyond the key, while the one on
    // question 1 is ordinary.
    write(12, codedContent(8, {{1, 0}, {25, 0}, {40, 3}}), Distortion::none(), Defect::None);
    testsupport::writeFile(dir / "lastRecordNumber.txt", "12\n");
    // For 20 questions this gives "pytania = 20" and then "wariant 0 = A B C D E A" and so on, one
    // letter a question.
    std::string key = "pytania = " + std::to_string(exam.questions) + "\nwariant 0 =";
    for (int q = 1; q <= exam.questions; ++q)
        key += std::string(" ") + exam.keyLetter(q);
    testsupport::writeFile(dir / "klucz.txt", key + "\n");
    exam.sheets = {
        {"AnAmbiguousAnswerIsNamedWithItsQuestion", 1, {"pytanie 12: C niejednoznaczne"}},
        {"DoubleMarksAreNamedWithTheirOptions",
         2,
         {"pytanie 3: podwójne zaznaczenie B, D", "pytanie 7: podwójne zaznaczenie A, E"}},
        {"AnEmptySheetIsNamed", 3, {"żadna odpowiedź nie jest zaznaczona"}},
        {"ASheetWithTheNumbersOfAnotherNamesIt", 4, {"te same cztery numery co karta 5"}},
        {"TheOtherSheetWithTheSameNumbersNamesTheFirst", 5, {"te same cztery numery co karta 4"}},
        {"NumbersFailingTheCheckAreNamed", 6, {"numery karty nie przechodzą sprawdzenia"}},
        {"ABlotSaysToCoverIt", 7, {"Na karcie jest duża czarna plama", "Zasłoń plamę"}},
        {"AMissingMarkerIsCounted", 8, {"Znaleziono 3 z czterech znaczników", "Zeskanuj kartę"}},
        {"ATurnTooFarSaysToRescan", 9, {"Cztery znaczniki nie leżą w narożnikach", "prosto"}},
        {"AFileThatIsNoImageSaysToRescan", 10, {"Pliku obrazu nie da się odczytać"}},
        {"ACleanSheetNeedsNoDecision", 11, {}},
        {"MarksBeyondTheKeysQuestionsAreNamed",
         12,
         {"pytanie 25: A zaznaczone poza pytaniami egzaminu",
          "pytanie 40: D zaznaczone poza pytaniami egzaminu"}},
    };
    // Serial 3, for example, becomes student 100003, Nazwisko3 Imię3. The serials match those
    // given to codedContent above.
    for (int serial = 1; serial <= 8; ++serial)
        exam.map.push_back({{serial, 0},
                            {std::to_string(100000 + serial), "Nazwisko" + std::to_string(serial),
                             "Imię" + std::to_string(serial)}});
    scoring::writeSheetMap((dir / "karty.csv").string(), exam.map);
    return exam;
}

const ReviewedDirectory& reviewedDirectory() {
    if (!reviewed()) {
        reviewed() = makeReviewed();
        // Registered after the holder was constructed, so at exit it runs before the holder is
        // destroyed and can still read the path. The error code keeps a failed removal from
        // throwing during exit.
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(reviewed()->dir, ignored);
        });
    }
    return *reviewed();
}

std::map<int, std::map<std::string, std::string>> resultsBySheet(const std::filesystem::path& csv) {
    std::string text = testsupport::readFile(csv);
    // A UTF-8 byte order mark would otherwise become part of the first column's name, and looking
    // that column up would fail.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3);
    std::istringstream in(text);
    const auto fieldsOf = [](const std::string& line) {
        std::vector<std::string> fields;
        std::istringstream cells(line);
        // An empty field in the middle is kept, but one after the last semicolon yields none:
        // "3;A;" gives two fields, and the third column is then missing from the row.
        for (std::string cell; std::getline(cells, cell, ';');)
            fields.push_back(cell);
        return fields;
    };
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> names = fieldsOf(line);
    std::map<int, std::map<std::string, std::string>> rows;
    while (std::getline(in, line)) {
        const std::vector<std::string> fields = fieldsOf(line);
        std::map<std::string, std::string> row;
        for (std::size_t i = 0; i < fields.size() && i < names.size(); ++i)
            row[names[i]] = fields[i];
        // Lines without a record number are skipped; of two lines with the same number the later
        // one stays.
        if (!row["karta"].empty())
            rows[std::stoi(row["karta"])] = row;
    }
    return rows;
}

std::string pageRow(const std::string& dom, int number) {
    std::smatch m;
    // The closing quote after the number keeps 1 from matching n12. [\s\S] also crosses line ends,
    // and the lazy *? stops at the first </tr>. The class must stand directly before the id.
    const std::regex row("<tr class=\"([^\"]*)\" id=\"n" + std::to_string(number) +
                         "\"([^>]*)>([\\s\\S]*?)</tr>");
    return std::regex_search(dom, m, row) ? m.str(0) : "";
}

bool rowHidden(const std::string& row) {
    // Looks at the opening tag alone, so the word in a cell does not count. An empty row gives
    // false.
    return row.substr(0, row.find('>')).find("hidden") != std::string::npos;
}

unsigned RgbImage::pixel(int x, int y) const {
    // In an image 100 pixels wide, x = 2 and y = 1 give (100 + 2) * 3 = 306, the red byte. x and y
    // must lie inside the image; nothing here checks them.
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 3;
    return (rgb[at] << 16) | (rgb[at + 1] << 8) | rgb[at + 2];
}

RgbImage readPng(const std::filesystem::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str()))
        throw std::runtime_error("cannot read " + file.string() + ": " + image.message);
    // Must be set before the size is computed below, since PNG_IMAGE_SIZE depends on the format:
    // three bytes a pixel here.
    image.format = PNG_FORMAT_RGB;
    RgbImage result;
    result.width = static_cast<int>(image.width);
    result.height = static_cast<int>(image.height);
    result.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, result.rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        throw std::runtime_error("cannot decode " + file.string() + ": " + image.message);
    }
    return result;
}

}  // namespace sheetreview_testing
