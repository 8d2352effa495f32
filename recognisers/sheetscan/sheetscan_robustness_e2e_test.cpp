// sheetscan as a process under real use: a second run in the same directory,
// a full disk, signals, copies that are not made, planted links.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "recognisers/common/test_support/converter_stand_ins.h"
#include "recognisers/common/test_support/full_disk.h"
#include "recognisers/common/test_support/planted_link.h"
#include "recognisers/sheetscan/test_support/sane_sandbox.h"
#include "testsupport/case_name.h"
#include "testsupport/files.h"
#include "testsupport/program_run.h"
#include "testsupport/temporary_directory.h"
#include "tools/bmp2pbm/pbm_file.h"
#include "tools/sheetgen/image_writers.h"
#include "tools/sheetgen/sheet_drawing.h"

namespace scanning {

namespace {

namespace fs = std::filesystem;
using testsupport::converterStandIns;
using testsupport::namesIn;
using testsupport::readFile;
using testsupport::shellQuoted;
using testsupport::writeFile;

const std::string toolDir = TOOL_DIR;
// Compared as whole output, so the blank before the line end, which the program prints, must stay.
const std::string sheetscanBanner = "sheetscan ver 2012-05-14 \n";
const std::string sheetreadBanner = "sheetread ver 2012-05-14 \n";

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
        bmp2pbm::convertBmpToPbm(bmp, fs::path(bmp).replace_extension(".pbm"));
        // A fresh generator with the same seed repeats the content that sheetRaster drew, so
        // picture and expected result belong together without being passed around.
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
        // drawSheet with the same seed must have run first, as the options name the PBM file it
        // writes.
        return {{"SANE_CONFIG_DIR", sandbox.configDir().string()},
                {"SHEETSCAN_DEVICE", "pnm:0"},
                {"SHEETSCAN_OPTIONS",
                 "filename=" + (input / ("sheet" + std::to_string(seed) + ".pbm")).string()}};
    }

    // The test backend's feeder: ten blank pages.
    testsupport::Environment feeder() const {
        // Blank pages carry no markers, so a page is scanned, numbered and copied but yields no
        // record; this suits tests about numbering and stopping.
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
    // Must stay declared before work and input, whose initialisers call root.file.
    testsupport::TemporaryDirectory root;
    fs::path work = root.file("work");
    fs::path input = root.file("input");
};

// Item: two runs in one directory.

struct SecondRun {
    // Becomes the last part of the test's name, so it must be alphanumeric and unique within the
    // suite.
    const char* name;
    const char* first;   // the program whose converter starts the second run
    const char* second;  // the program started meanwhile in the same directory
};

// GoogleTest finds this by argument lookup and shows the sentence for a failed case instead of the
// bytes of the struct.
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
    EXPECT_EQ(namesIn(work),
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

// Item: a full disk while the run's records or its state file are written.

TEST_F(SheetscanUnderRealUse, AnAppendThatFailsHalfwayLeavesTheRecordsAsTheyWereAndTheRunEnds) {
    // A failed append must undo its partial record, but the number stays used: the copy of sheet 1
    // exists, so the next run begins at 2.
    const std::string result = drawSheet(2);
    // More than scanned.bmp and the copy need, and room for a part of the record only.
    const std::string earlier(2'000'000, '\n');
    writeFile(work / "records.txt", earlier);
    const auto run =
        testsupport::runOnFullDisk(static_cast<long>(earlier.size()) + 100, toolDir + "/sheetscan",
                                   {toolDir}, work, flatbed(2));
    const std::string failure = "Caught exception(1): Cannot write records.txt\n";
    EXPECT_EQ(run.status, 1);
    // Recognition succeeds and is reported before the records are appended, so the success line
    // stands ahead of the failure.
    EXPECT_EQ(run.out, sheetscanBanner + "Scan 1 completed. Extracting:  success.\n" + failure);
    EXPECT_EQ(run.err, "TWAIN Error: " + failure);
    EXPECT_TRUE(file("records.txt") == earlier) << "records.txt changed";
    EXPECT_EQ(file("lastRecordNumber.txt"), "1\n");
    EXPECT_TRUE(exists("skaner0001.png"));
    EXPECT_FALSE(exists("scanned.bmp"));

    const auto next = sheetscan(toolDir, flatbed(2));
    EXPECT_EQ(next.status, 0) << next.err;
    EXPECT_TRUE(file("records.txt") == earlier + "skaner0002.png;2;" + result + "\n");
}

TEST_F(SheetscanUnderRealUse, AStateFileThatCannotBeWrittenKeepsItsNumber) {
    writeFile(work / "lastRecordNumber.txt", "1234567\n");
    // Too small for the number; the scanner has no sheet to give.
    const auto run = testsupport::runOnFullDisk(
        3, toolDir + "/sheetscan", {toolDir}, work,
        {{"SANE_CONFIG_DIR", sandbox.configDir().string()},
         {"SHEETSCAN_DEVICE", "test:0"},
         {"SHEETSCAN_OPTIONS",
          "source=Automatic Document Feeder;read-return-value=SANE_STATUS_NO_DOCS"}});
    const std::string failure = "Caught exception(1): Cannot write lastRecordNumber.txt\n";
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, sheetscanBanner + failure);
    EXPECT_EQ(file("lastRecordNumber.txt"), "1234567\n");
    EXPECT_EQ(namesIn(work), (std::vector<std::string>{"lastRecordNumber.txt", "log.txt",
                                                       "records.txt", "wzorzec.bmp"}));
}

// Item: a sheet whose PNG copy was not made ends the scanning after it.

struct MissingCopy {
    const char* name;
    const char* bmp2png;  // the stand-in's shell text; empty: no tool directory at all
    // May contain the word TOOLS, which the test replaces by the tool directory, as that path is
    // known only at run time.
    std::string reason;
};

void PrintTo(const MissingCopy& c, std::ostream* os) {
    *os << "copy not made: " << c.reason;
}

class APngCopyThatWasNotMade : public SheetscanUnderRealUse,
                               public ::testing::WithParamInterface<MissingCopy> {};

// The feeder has further pages, but the exact output allows for one: with 4 as the last number,
// the sheet becomes 5 and the run stops there. Its number is used up although no copy exists.
TEST_P(APngCopyThatWasNotMade, IsAnErrorThatEndsTheRunAfterItsSheet) {
    const MissingCopy& c = GetParam();
    writeFile(work / "lastRecordNumber.txt", "4\n");
    const fs::path tools = std::string(c.bmp2png).empty() ? root.file("no-tools")
                                                          : toolsRunningFirst("bmp2png", c.bmp2png);
    const auto run = sheetscan(tools, feeder());
    std::string reason = c.reason;
    if (const auto at = reason.find("TOOLS"); at != std::string::npos)
        reason.replace(at, 5, tools.string());
    const std::string failure =
        "Caught exception(1): The PNG copy skaner0005.png was not made: " + reason + "\n";
    EXPECT_EQ(run.status, 1);
    // A blank page fails recognition too. That message appears twice in the output and the copy's
    // failure comes last, so the sheet was processed in full before the run ended.
    const std::string markers = "Incorrect number of markers: required 4 markers, found 0\n";
    EXPECT_EQ(run.out, sheetscanBanner + "Scan 5 completed. Extracting: " + markers + " FAILURE. " +
                           markers + failure);
    EXPECT_NE(file("log.txt").find(failure), std::string::npos) << file("log.txt");
    EXPECT_EQ(file("lastRecordNumber.txt"), "5\n");
    EXPECT_EQ(file("records.txt"), "");
    EXPECT_FALSE(exists("scanned.bmp"));
    EXPECT_FALSE(exists("skaner0005.png"));
}

INSTANTIATE_TEST_SUITE_P(
    Causes, APngCopyThatWasNotMade,
    ::testing::Values(MissingCopy{"converterMissing", "",
                                  "Cannot start TOOLS/bmp2png: No such file or directory"},
                      MissingCopy{"converterFailing", "exit 3", "bmp2png ended with status 3"},
                      MissingCopy{"converterWritingNothing", "exit 0", "bmp2png wrote no file"},
                      MissingCopy{"diskFull", "trap '' XFSZ; ulimit -f 1",
                                  "bmp2png ended with status 3"}),
    [](const auto& info) { return std::string(info.param.name); });

// Item: outputs are never written through a planted symbolic link.

using testsupport::PlantedLink;

class APlantedLink : public SheetscanUnderRealUse,
                     public ::testing::WithParamInterface<PlantedLink> {};

// Two harms are tested: overwriting an existing target and creating a missing one through a
// dangling link. Either way the run must fail and name the output.
TEST_P(APlantedLink, IsRefusedAndItsTargetLeftAlone) {
    const PlantedLink& c = GetParam();
    drawSheet(3);
    const fs::path target = root.file("target");
    if (c.targetExists)
        writeFile(target, "precious\n");
    fs::create_symlink(target, work / c.output);
    const auto run = sheetscan(toolDir, flatbed(3));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("Caught exception(1): "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Cannot write " + std::string(c.output) + ": it is a symbolic link"),
              std::string::npos)
        << run.out;
    // Equality covers both cases: an existing target is still there, a missing one was not
    // created.
    EXPECT_EQ(fs::exists(target), c.targetExists);
    if (c.targetExists) {
        EXPECT_EQ(readFile(target), "precious\n");
    }
    // The link itself must stay as well, neither removed nor replaced by a regular file.
    EXPECT_TRUE(fs::is_symlink(work / c.output));
    EXPECT_FALSE(exists("scanned.bmp"));
}

// The copy to be refused is skaner0001.png because a directory without a state file starts
// numbering at 1.
INSTANTIATE_TEST_SUITE_P(
    Outputs, APlantedLink,
    ::testing::Values(PlantedLink{"recordsToAFile", "records.txt", true},
                      PlantedLink{"recordsToNothing", "records.txt", false},
                      PlantedLink{"stateFileToAFile", "lastRecordNumber.txt", true},
                      PlantedLink{"stateFileToNothing", "lastRecordNumber.txt", false},
                      PlantedLink{"pngCopyToNothing", "skaner0001.png", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Item: SIGINT or SIGTERM in the middle of a run, and SIGKILL.

struct StopSignal {
    const char* name;
    int signal;
    const char* signalName;
    bool feeder;  // the test backend's feeder of blank pages, else one sheet of the pnm backend
};

void PrintTo(const StopSignal& c, std::ostream* os) {
    *os << c.signalName << (c.feeder ? " in a feeder run" : " in a flatbed run");
}

class AStopSignal : public SheetscanUnderRealUse,
                    public ::testing::WithParamInterface<StopSignal> {};

// The converter of sheet `at` sends the signal to sheetscan while it waits for it.
TEST_P(AStopSignal, EndsTheRunAsANormalEndAfterTheSheetInHand) {
    const StopSignal& c = GetParam();
    const std::string result = drawSheet(4);
    // Sheet 3 of ten leaves pages waiting, so a run that ignored the signal would show Scan 4; the
    // flatbed has just sheet 1. A single digit fits the three zeros of the name.
    const int at = c.feeder ? 3 : 1;
    const std::string atName = "skaner000" + std::to_string(at) + ".png";
    const fs::path tools = toolsRunningFirst(
        "bmp2png", "[ \"$3\" = " + atName + " ] && kill -" + std::to_string(c.signal) + " $PPID");
    const auto run = sheetscan(tools, c.feeder ? feeder() : flatbed(4));

    const std::string stopped = std::string("Scanning stopped by ") + c.signalName + "\n";
    // sheetscan finishes its work and then raises the signal against itself with the default
    // action, so the process counts as killed by it although it printed "Finished".
    EXPECT_EQ(run.signal, c.signal) << run.out;
    EXPECT_NE(run.out.find("Scan " + std::to_string(at) + " completed."), std::string::npos);
    EXPECT_EQ(run.out.find("Scan " + std::to_string(at + 1) + " completed."), std::string::npos);
    EXPECT_TRUE(run.out.ends_with(stopped + "Finished\n")) << run.out;
    EXPECT_TRUE(file("log.txt").ends_with(stopped)) << file("log.txt");
    // Blank pages give no records; the flatbed's sheet is still recognised and recorded after the
    // signal.
    EXPECT_EQ(file("records.txt"), c.feeder ? "" : "skaner0001.png;1;" + result + "\n");
    EXPECT_EQ(file("lastRecordNumber.txt"), std::to_string(at) + "\n");
    EXPECT_TRUE(exists(atName));
    EXPECT_FALSE(exists("skaner000" + std::to_string(at + 1) + ".png"));
    EXPECT_FALSE(exists("scanned.bmp"));
}

INSTANTIATE_TEST_SUITE_P(
    Signals, AStopSignal,
    ::testing::Values(StopSignal{"interruptedFeeder", SIGINT, "SIGINT", true},
                      StopSignal{"terminatedFeeder", SIGTERM, "SIGTERM", true},
                      StopSignal{"interruptedFlatbed", SIGINT, "SIGINT", false},
                      StopSignal{"terminatedFlatbed", SIGTERM, "SIGTERM", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The signal comes while the feeder's next page is read slowly: that page is
// still taken whole, and the run ends after it.
TEST_F(SheetscanUnderRealUse, ASignalWhileAPageIsReadEndsTheRunAfterThatPage) {
    // The background subshell lets the converter of page 2 finish without waiting, and the kill
    // follows 0.2 seconds later, when the reading of page 3 should be under way. $PPID keeps
    // naming sheetscan inside the subshell.
    const fs::path tools = toolsRunningFirst(
        "bmp2png", "[ \"$3\" = skaner0002.png ] && (sleep 0.2; kill -TERM $PPID) &");
    auto slowFeeder = feeder();
    slowFeeder["SHEETSCAN_OPTIONS"] += ";read-delay=yes;read-delay-duration=500000";
    const auto run = sheetscan(tools, slowFeeder);
    EXPECT_EQ(run.signal, SIGTERM) << run.out;
    EXPECT_TRUE(run.out.ends_with("Scanning stopped by SIGTERM\nFinished\n")) << run.out;
    const std::string last = file("lastRecordNumber.txt");
    ASSERT_FALSE(last.empty());
    // Timing decides which page was in hand, so the last number is read from the state file and
    // the checks below follow from it. Page 2 is the least possible, as its converter sends the
    // signal.
    const int n = std::stoi(last);
    EXPECT_GE(n, 2);
    EXPECT_NE(run.out.find("Scan " + std::to_string(n) + " completed."), std::string::npos);
    EXPECT_EQ(run.out.find("Scan " + std::to_string(n + 1) + " completed."), std::string::npos);
    EXPECT_EQ(file("records.txt"), "");
    EXPECT_TRUE(exists("skaner000" + std::to_string(n) + ".png"));
    EXPECT_FALSE(exists("scanned.bmp"));
}

// A run killed after its fifth copy: no records, no state file, but its copies keep their numbers.
TEST_F(SheetscanUnderRealUse, AfterSigkillTheNextRunNeverReusesANumber) {
    const std::string result = drawSheet(5);
    writeFile(work / "lastRecordNumber.txt", "2\n");
    const fs::path tools = toolsRunningFirst("bmp2png", "if [ \"$3\" = skaner0005.png ]; then " +
                                                            shellQuoted(toolDir + "/bmp2png") +
                                                            " \"$@\"; kill -9 $PPID; exit 0; fi");
    const auto killed = sheetscan(tools, feeder());
    EXPECT_EQ(killed.signal, SIGKILL);
    // The state file lags behind the copies: it says 2 while copies up to 5 exist.
    EXPECT_EQ(file("lastRecordNumber.txt"), "2\n");
    EXPECT_FALSE(exists("records.txt"));
    for (const char* copy : {"skaner0003.png", "skaner0004.png", "skaner0005.png"})
        EXPECT_TRUE(exists(copy)) << copy;

    const auto next = sheetscan(toolDir, flatbed(5));
    EXPECT_EQ(next.status, 0) << next.err;
    // Counting on from the state file would give 3 and collide with a copy; 6 follows the highest
    // copy.
    EXPECT_EQ(file("records.txt"), "skaner0006.png;6;" + result + "\n");
    EXPECT_EQ(file("lastRecordNumber.txt"), "6\n");
}

// Item: a backend whose sane_cancel, sane_close or sane_exit returns late, or never.

struct StallingCall {
    const char* name;
    const char* call;     // the call of the backend that stalls
    const char* seconds;  // for how long, or "never"
    std::string box;      // what standard error and the log show of it
    bool beforeTheSheet;  // the box comes before the sheet's lines (the flatbed's cancel)
};

void PrintTo(const StallingCall& c, std::ostream* os) {
    *os << c.name;
}

class AStallingBackend : public SheetscanUnderRealUse,
                         public ::testing::WithParamInterface<StallingCall> {};

const std::string switchOffAndOn = "Switch the scanner off and on again before the next run.\n";

// A backend of the test's own (test_support/stalling_backend.cpp) scans one sheet; each call
// that ends something is waited for 2 s at most. One that never returns is reported, and the
// run then ends as a normal one: the sheet's record appended, the state file written, Finished.
// Without the limit the run would never end (a stop signal waits for the sheet in hand):
// timeout kills it after 35 s.
TEST_P(AStallingBackend, IsWaitedForAtMostTheLimitAndTheRunEndsNormally) {
    const StallingCall& c = GetParam();
    const std::string result = drawSheet(3);
    writeFile(sandbox.configDir() / "dll.conf", "stalling\n");
    const std::vector<std::string> command = {"-k", "5", "30", toolDir + "/sheetscan", toolDir};
    const auto run = testsupport::runProgram("/usr/bin/timeout", command, work,
                                             {{"SANE_CONFIG_DIR", sandbox.configDir().string()},
                                              {"LD_LIBRARY_PATH", STALLING_BACKEND_DIR},
                                              {"SHEETSCAN_DEVICE", "stalling:flatbed"},
                                              {"SHEETSCAN_OPTIONS", ""},
                                              {"SHEETSCAN_CANCEL_SECONDS", "2"},
                                              {"STALLING_PAGE", (input / "sheet3.pbm").string()},
                                              {"STALLING_CALL", c.call},
                                              {"STALLING_SECONDS", c.seconds}});
    const std::string sheet = "Scan 1 completed. Extracting:  success.\n";
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, sheetscanBanner + sheet + "Finished\n");
    EXPECT_EQ(run.err, c.box);
    EXPECT_EQ(file("log.txt"), c.beforeTheSheet ? c.box + sheet : sheet + c.box);
    EXPECT_EQ(file("records.txt"), "skaner0001.png;1;" + result + "\n");
    EXPECT_EQ(file("lastRecordNumber.txt"), "1\n");
    EXPECT_TRUE(exists("skaner0001.png"));
    EXPECT_FALSE(exists("scanned.bmp"));
}

INSTANTIATE_TEST_SUITE_P(
    Calls, AStallingBackend,
    ::testing::Values(
        StallingCall{"aCancelReturningWithinTheLimit", "cancel", "1", "", false},
        StallingCall{"aCancelNeverReturning", "cancel", "never",
                     "TWAIN Error: The scanner did not end the scan within 2 s (sane_cancel did "
                     "not return); the scanning ends here. " +
                         switchOffAndOn,
                     true},
        StallingCall{"aCloseNeverReturning", "close", "never",
                     "TWAIN Error: The scanner was not closed within 2 s (sane_close did not "
                     "return). " +
                         switchOffAndOn,
                     false},
        StallingCall{"anExitNeverReturning", "exit", "never",
                     "TWAIN Error: SANE did not end within 2 s (sane_exit did not return).\n",
                     false}),
    testsupport::CaseName());

}  // namespace

}  // namespace scanning
