// sheetscan as a process under real use: a second run in the same directory,
// a full disk, signals, copies that are not made, planted links.
#include "converter_stand_ins_for_test.h"
#include "files.h"
#include "image_writers.h"
#include "pbm_file.h"
#include "program_run.h"
#include "sane_sandbox.h"
#include "sheet_drawing.h"
#include "temporary_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using recognisers::testing::converterStandIns;
using recognisers::testing::shellQuoted;
using testsupport::readFile;
using testsupport::writeFile;

const std::string toolDir = TOOL_DIR;
const std::string sheetscanBanner = "sheetscan ver 2012-05-14 \n";
const std::string sheetreadBanner = "sheetread ver 2012-05-14 \n";

// The files of a directory, by name.
std::vector<std::string> fileNames(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class SheetscanUnderRealUse : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(work);
        fs::create_directories(input);
        sheetgen::writeBmp(sheetgen::drawTemplate(), (work / "wzorzec.bmp").string());
    }

    // A sheet drawn from the seed, as BMP and as PBM for the pnm backend;
    // returns the result it must give.
    std::string drawSheet(unsigned seed) {
        const fs::path bmp = input / ("sheet" + std::to_string(seed) + ".bmp");
        sheetgen::writeBmp(sheetRaster(seed), bmp.string());
        convertBmpToPbm(bmp, fs::path(bmp).replace_extension(".pbm"));
        std::mt19937 rng(seed);
        return sheetgen::expectedResult(sheetgen::SheetContent::random(rng));
    }

    static sheetgen::BitRaster sheetRaster(unsigned seed) {
        std::mt19937 rng(seed);
        return sheetgen::drawSheet(sheetgen::SheetContent::random(rng),
                                   sheetgen::Distortion::none());
    }

    // The pnm backend with the sheet of the seed: one sheet per run.
    testsupport::Environment flatbed(unsigned seed) const {
        return {{"SANE_CONFIG_DIR", sandbox.configDir().string()},
                {"SHEETSCAN_DEVICE", "pnm:0"},
                {"SHEETSCAN_OPTIONS",
                 "filename=" + (input / ("sheet" + std::to_string(seed) + ".pbm")).string()}};
    }

    // The test backend's feeder: ten blank pages.
    testsupport::Environment feeder() const {
        return {{"SANE_CONFIG_DIR", sandbox.configDir().string()},
                {"SHEETSCAN_DEVICE", "test:0"},
                {"SHEETSCAN_OPTIONS", "source=Automatic Document Feeder;test-picture=Solid white"}};
    }

    testsupport::ProgramResult sheetscan(const fs::path& tools,
                                         const testsupport::Environment& environment) const {
        return testsupport::runProgram(toolDir + "/sheetscan", {tools.string()}, work, environment);
    }

    // Converters that first run `text` in the working directory.
    fs::path toolsRunningFirst(const std::string& converter, const std::string& text) const {
        return converterStandIns(root.file("tools"), toolDir, {{converter, text}});
    }

    std::string file(const std::string& name) const { return readFile(work / name); }
    bool exists(const std::string& name) const { return fs::exists(work / name); }

    SaneSandbox sandbox;
    testsupport::TemporaryDirectory root;
    fs::path work = root.file("work");
    fs::path input = root.file("input");
};

// Item: two runs in one directory.

struct SecondRun {
    const char* name;
    const char* first;   // the program whose converter starts the second run
    const char* second;  // the program started meanwhile in the same directory
};

void PrintTo(const SecondRun& run, std::ostream* os) {
    *os << run.second << " while " << run.first << " converts";
}

class ASecondRunInTheSameDirectory : public SheetscanUnderRealUse,
                                     public ::testing::WithParamInterface<SecondRun> {};

// The first run's converter starts the second run once, in the first run's
// working directory, and notes its output and status beside the directory.
TEST_P(ASecondRunInTheSameDirectory, RefusesAtOnceAndTouchesNothing) {
    const SecondRun& c = GetParam();
    const std::string result = drawSheet(1);
    const bool firstIsScanner = std::string(c.first) == "sheetscan";
    if (!firstIsScanner) {
        writeFile(work / "lastRecordNumber.txt", "1\n");
        sheetgen::writePng(sheetRaster(1), (work / "skaner0001.png").string());
    }
    const std::string secondRun = "if [ ! -e " + shellQuoted(root.file("second.status").string()) +
                                  " ]; then " + shellQuoted(toolDir + "/" + c.second) + " " +
                                  shellQuoted(toolDir) + " > " +
                                  shellQuoted(root.file("second.out").string()) + " 2> " +
                                  shellQuoted(root.file("second.err").string()) + "; echo $? > " +
                                  shellQuoted(root.file("second.status").string()) + "; fi";
    const fs::path tools = toolsRunningFirst(firstIsScanner ? "bmp2png" : "png2bmp", secondRun);

    const auto first =
        testsupport::runProgram(toolDir + "/" + c.first, {tools.string()}, work, flatbed(1));

    const std::string refusal =
        "Caught exception(1): Another recogniser run is working in this directory; nothing was "
        "done\n";
    const bool secondIsScanner = std::string(c.second) == "sheetscan";
    EXPECT_EQ(readFile(root.file("second.status")), "1\n");
    EXPECT_EQ(readFile(root.file("second.out")),
              (secondIsScanner ? sheetscanBanner : sheetreadBanner) + refusal);
    EXPECT_EQ(readFile(root.file("second.err")), secondIsScanner ? "TWAIN Error: " + refusal : "");

    EXPECT_EQ(first.status, 0) << first.out;
    const std::string shownName = "skaner0001.png";
    EXPECT_EQ(file("records.txt"), shownName + ";1;" + result + "\n");
    const std::string prompt = firstIsScanner
                                   ? "Scan 1 completed. Extracting: "
                                   : "Completed reading image 1:" + shownName + ".\n Extracting: ";
    EXPECT_EQ(file("log.txt"), prompt + " success.\n");
    EXPECT_EQ(file("lastRecordNumber.txt"), "1\n");
    EXPECT_EQ(fileNames(work),
              (std::vector<std::string>{"lastRecordNumber.txt", "log.txt", "records.txt",
                                        "skaner0001.png", "wzorzec.bmp"}));
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ASecondRunInTheSameDirectory,
    ::testing::Values(SecondRun{"sheetreadWhileSheetscanConverts", "sheetscan", "sheetread"},
                      SecondRun{"sheetscanWhileSheetreadConverts", "sheetread", "sheetscan"},
                      SecondRun{"sheetscanWhileSheetscanConverts", "sheetscan", "sheetscan"},
                      SecondRun{"sheetreadWhileSheetreadConverts", "sheetread", "sheetread"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
