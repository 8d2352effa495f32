// sheetscan as a process against SANE's pnm and test backends.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "recognisers/sheetscan/test_support/sane_sandbox.h"
#include "recognisers/sheetscan/test_support/terminal_run.h"
#include "testsupport/files.h"
#include "testsupport/program_run.h"
#include "tools/bmp2pbm/pbm_file.h"
#include "tools/sheetgen/image_writers.h"
#include "tools/sheetgen/sheet_drawing.h"

namespace scanning {

namespace {

namespace fs = std::filesystem;
using testsupport::ProgramResult;
using testsupport::readFile;
using testsupport::runProgram;
using testsupport::writeFile;

// Used twice: the programs under test are started from here, and sheetscan gets it as its
// argument, the place of its converter.
const fs::path toolDir = TOOL_DIR;
// The blank before the newline is part of the output, because main prints the text and the newline
// as two pieces.
const std::string banner = "sheetscan ver 2012-05-14 \n";
// The recogniser first prints the same marker message without FAILURE. With " FAILURE. " in front,
// the text is found once for each refused sheet, so countOf gives the number of sheets.
const std::string blankSheetVerdict =
    " FAILURE. Incorrect number of markers: required 4 markers, found 0\n";

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Each search resumes one character after the last hit, so overlapping hits count as well: "aa"
// occurs twice in "aaa".
int countOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Each test gets its own sandbox with a SANE configuration, a working directory and an input
// folder. What sheetscan leaves in the working directory carries over to the next run of the same
// test unless freshWorkDir is called between them. The drawn sheets lie outside it and stay
// usable.
class SheetscanRun : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(input);
        freshWorkDir();
    }

    // An empty working directory with the template.
    void freshWorkDir() {
        // Removing everything first keeps the state file, records and PNG copies of one table case
        // from changing the numbers the next case expects.
        fs::remove_all(work);
        fs::create_directories(work);
        sheetgen::writeBmp(sheetgen::drawTemplate(), (work / "wzorzec.bmp").string());
    }

    // One sheet drawn from the seed as BMP and PBM in the input folder; returns its expected
    // result.
    std::string drawSheet(unsigned seed) {
        // Content and distortion come from one generator, so the order of the two draws decides
        // which sheet a seed stands for. As arguments of a single call they would be drawn in an
        // unspecified order.
        std::mt19937 rng(seed);
        const auto content = sheetgen::SheetContent::random(rng);
        const auto distortion = sheetgen::Distortion::random(rng);
        const fs::path bmp = input / ("sheet" + std::to_string(seed) + ".bmp");
        sheetgen::writeBmp(sheetgen::drawSheet(content, distortion), bmp.string());
        // replace_extension changes the path it is called on, hence the copy. The PBM feeds SANE's
        // pnm backend; the BMP serves the tests that give the sheet to sheetread or redraw it in
        // grey and colour.
        bmp2pbm::convertBmpToPbm(bmp, fs::path(bmp).replace_extension(".pbm"));
        return sheetgen::expectedResult(content);
    }

    // Forms the name only; drawSheet must have run with the same seed before a scan can read the
    // file.
    fs::path pbmOf(unsigned seed) const {
        return input / ("sheet" + std::to_string(seed) + ".pbm");
    }

    // Runs sheetscan in the working directory, with the device and its options passed through the
    // environment. An empty device leaves the search for a scanner to sheetscan.
    ProgramResult scan(const std::string& device, const std::string& options) const {
        return runProgram(toolDir / "sheetscan", {toolDir.string()}, work,
                          {{"SANE_CONFIG_DIR", sandbox.configDir().string()},
                           {"SHEETSCAN_DEVICE", device},
                           {"SHEETSCAN_OPTIONS", options}});
    }

    ProgramResult scanPnm(unsigned seed) const {
        return scan("pnm:0", "filename=" + pbmOf(seed).string());
    }

    std::string file(const char* name) const { return readFile(work / name); }
    bool exists(const char* name) const { return fs::exists(work / name); }

    // Must stay ahead of the two paths: members are initialised in the order of declaration, and
    // both paths are built from sandbox.dir().
    SaneSandbox sandbox;
    fs::path work = sandbox.dir() / "work";
    fs::path input = sandbox.dir() / "input";
};

// The record lines without their image names.
std::vector<std::string> recordsWithoutNames(const std::string& records) {
    // Cuts each line at its first semicolon and keeps the semicolon: "skaner0001.png;1;X" becomes
    // ";1;X". Every record must hold a semicolon and end in a newline.
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < records.size();) {
        const std::size_t end = records.find('\n', start);
        const std::string line = records.substr(start, end - start);
        lines.push_back(line.substr(line.find(';')));
        start = end + 1;
    }
    return lines;
}

// Three separate runs share one working directory, so the numbering has to come from the state
// file the run before left. The same sheets then go through sheetread twice, as PNG copies and as
// the original BMPs, and must give the same results.
TEST_F(SheetscanRun, PnmSheetsAreNumberedRecognisedAndCopiedAcrossRuns) {
    std::string expectedRecords;
    for (unsigned k = 1; k <= 3; ++k) {
        const std::string result = drawSheet(k);
        const ProgramResult run = scanPnm(k);
        EXPECT_EQ(run.status, 0) << run.err;
        const std::string number = std::to_string(k);
        EXPECT_EQ(run.out,
                  banner + "Scan " + number + " completed. Extracting:  success.\nFinished\n");
        // The recogniser's own diagnostics may stand between the prompt and the verdict.
        const std::string log = file("log.txt");
        // With start position 0, rfind can match only at the very beginning, so this tests the
        // prefix without searching the whole log.
        EXPECT_EQ(log.rfind("Scan " + number + " completed. Extracting: ", 0), 0u) << log;
        EXPECT_TRUE(log.ends_with(" success.\n")) << log;
        EXPECT_EQ(file("lastRecordNumber.txt"), number + "\n");
        // Three fixed zeros suffice for the four-digit name because k stays below 10. The string
        // grows with each run, as records.txt is appended to and not rewritten.
        expectedRecords += "skaner000" + number + ".png;" + number + ";" + result + "\n";
        EXPECT_EQ(file("records.txt"), expectedRecords);
        EXPECT_FALSE(exists("scanned.bmp"));
    }

    // sheetread reads the PNG copies back to the same records.
    const ProgramResult reread = runProgram(toolDir / "sheetread", {toolDir.string()}, work, {});
    EXPECT_EQ(reread.status, 0) << reread.out;
    // sheetread appends too, so the three records now stand in the file twice, under the same
    // image names.
    EXPECT_EQ(file("records.txt"), expectedRecords + expectedRecords);

    // sheetread on the original sheets gives the same records.
    const fs::path batch = sandbox.dir() / "batch";
    fs::create_directories(batch);
    fs::copy_file(work / "wzorzec.bmp", batch / "wzorzec.bmp");
    for (unsigned k = 1; k <= 3; ++k)
        fs::copy_file(input / ("sheet" + std::to_string(k) + ".bmp"),
                      batch / ("skaner000" + std::to_string(k) + ".bmp"));
    // Completes the state that three scanned sheets would leave: the template, images numbered 1
    // to 3 and the last number.
    writeFile(batch / "lastRecordNumber.txt", "3\n");
    const ProgramResult batchRun = runProgram(toolDir / "sheetread", {toolDir.string()}, batch, {});
    EXPECT_EQ(batchRun.status, 0) << batchRun.out;
    // The images of the batch end in .bmp and those of the scans in .png, so the names differ and
    // only number and result can be compared.
    EXPECT_EQ(recordsWithoutNames(readFile(batch / "records.txt")),
              recordsWithoutNames(expectedRecords));
}

// The number in front of the device in the operator's list: "  2: pnm:0 (...)".
std::string listNumberOf(const std::string& device, const std::string& list) {
    // In "  2: pnm:0 (...)" the search hits the colon at index 3, the last blank before it is at
    // index 1, and the text from 2 up to 3 is "2". The colon in front and the bracket behind keep
    // a longer device name from matching. The device must be in the list.
    const std::size_t entry = list.find(": " + device + " (");
    const std::size_t lineStart = list.rfind(' ', entry) + 1;
    return list.substr(lineStart, entry - lineStart);
}

TEST_F(SheetscanRun, AtATerminalTheOperatorPicksTheScannerAndScansSheetBySheet) {
    const std::string result = drawSheet(7);
    // Makes an answer that ignores what the program has printed so far. The scanner prompt needs
    // the other kind, since its answer is read from the list.
    const auto type = [](const std::string& text) {
        return [text](const std::string&) { return text; };
    };
    const std::string sheetPrompt = "press Enter to scan it, or q and Enter to finish: ";
    // The empty SHEETSCAN_DEVICE makes sheetscan offer its list. Looking up the number of pnm:0
    // there keeps the test independent of the order in which SANE lists the devices. After that
    // the sheet prompt comes three times: two sheets are scanned, then q ends the run.
    const ProgramResult run = runOnTerminal(
        toolDir / "sheetscan", {toolDir.string()}, work,
        {{"SANE_CONFIG_DIR", sandbox.configDir().string()},
         {"SHEETSCAN_DEVICE", ""},
         {"SHEETSCAN_OPTIONS", "filename=" + pbmOf(7).string()}},
        {{"Choose a scanner [1-3, Enter for 1]: ",
          [](const std::string& output) { return listNumberOf("pnm:0", output) + "\n"; }},
         {sheetPrompt, type("\n")},
         {sheetPrompt, type("\n")},
         {sheetPrompt, type("q\n")}});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(countOf(run.out, " success."), 2) << run.out;
    EXPECT_TRUE(contains(run.out, "Finished")) << run.out;
    // Both scans read the same PBM, so the records differ in image name and number only.
    EXPECT_EQ(file("records.txt"),
              "skaner0001.png;1;" + result + "\nskaner0002.png;2;" + result + "\n");
    EXPECT_EQ(file("lastRecordNumber.txt"), "2\n");
}

TEST_F(SheetscanRun, FeederOfBlankPagesGivesTenFailuresAndTenCopies) {
    // A zero without a newline is a valid state: the first page becomes number 1.
    writeFile(work / "lastRecordNumber.txt", "0");
    const ProgramResult run =
        scan("test:0", "source=Automatic Document Feeder;test-picture=Solid white");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(countOf(run.out, blankSheetVerdict), 10);
    EXPECT_TRUE(contains(run.out, "Scan 10 completed. Extracting: "));
    EXPECT_EQ(countOf(file("log.txt"), blankSheetVerdict), 10);
    for (int k = 1; k <= 10; ++k) {
        // Pads to four digits: 9 gives skaner0009.png and 10 gives skaner0010.png.
        const std::string png =
            "skaner" + std::string(k < 10 ? "000" : "00") + std::to_string(k) + ".png";
        EXPECT_TRUE(fs::exists(work / png)) << png;
    }
    // The empty feeder ends the run without using up a number or leaving an eleventh copy.
    EXPECT_FALSE(exists("skaner0011.png"));
    EXPECT_EQ(file("lastRecordNumber.txt"), "10\n");
    // The records file is made even though none of the ten pages gave a record.
    EXPECT_TRUE(exists("records.txt"));
    EXPECT_EQ(file("records.txt"), "");
    EXPECT_FALSE(exists("scanned.bmp"));
}

TEST_F(SheetscanRun, FailuresEndTheRunWithTheStatusOfTheirKindAndAMessageBox) {
    struct Case {
        const char* what;
        // Spoils the fresh working directory in the one way the case is about.
        std::function<void()> prepare;
        std::string device;
        std::string options;
        int status;
        std::string message;
        std::string nextStep;  // on standard error after the message box
    };
    // The paths are worked out while the table is built: canonical needs the directory SetUp made,
    // and resolves links as the path in the program's message does. pbmOf only forms a name, so
    // sheet 6 may be drawn afterwards. The entry inside scanned.bmp keeps that directory from
    // being empty, so a plain remove cannot clear it away.
    const Case cases[] = {
        {"missing template", [&] { fs::remove(work / "wzorzec.bmp"); }, "test:0", "", 2,
         "Caught exception(2): File wzorzec.bmp not found\n",
         "sheetscan: the template wzorzec.bmp is looked for in the current directory, " +
             fs::canonical(work).string() +
             "; make it there with: sheetform template wzorzec.bmp\n"},
        // No conversion may see an earlier sheet's scanned.bmp.
        {"unwritable scanned.bmp",
         [&] { fs::create_directories(work / "scanned.bmp" / "in-the-way"); }, "pnm:0",
         "filename=" + pbmOf(6).string(), 1,
         "Caught exception(1): File scanned.bmp could not be written\n\n", ""},
    };
    drawSheet(6);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Has to come before prepare, which would otherwise have its change wiped out again.
        freshWorkDir();
        c.prepare();
        const ProgramResult run = scan(c.device, c.options);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, banner + c.message);
        EXPECT_EQ(run.err, "TWAIN Error: " + c.message + c.nextStep);
        // The log holds the message twice, first as the caught exception and then, after an empty
        // line, as the text of the box. The next step goes to standard error alone.
        EXPECT_EQ(file("log.txt"), c.message + "\nTWAIN Error: " + c.message);
        EXPECT_FALSE(exists("records.txt"));
        EXPECT_FALSE(exists("lastRecordNumber.txt"));
        EXPECT_FALSE(exists("skaner0001.png"));
    }
}

TEST_F(SheetscanRun, AnUnwritableLogEndsTheRunBeforeAnySheetIsScanned) {
    drawSheet(6);
    freshWorkDir();
    // A directory cannot be opened for writing by any user, whereas a file without write
    // permission would still be writable for root.
    fs::create_directory(work / "log.txt");
    const ProgramResult run = scan("pnm:0", "filename=" + pbmOf(6).string());
    const std::string message =
        "Caught exception(1): Cannot write log.txt: it is not a regular file\n";
    EXPECT_EQ(run.status, 1);
    // With no log to write to, the message has to reach the operator through standard output and
    // the box.
    EXPECT_EQ(run.out, banner + message);
    EXPECT_EQ(run.err, "TWAIN Error: " + message);
    EXPECT_FALSE(exists("records.txt"));
    EXPECT_FALSE(exists("lastRecordNumber.txt"));
    EXPECT_FALSE(exists("skaner0001.png"));
}

// Trouble with the device is not a failure of the program: the status is 0, Finished is printed
// and the state file is still written. What went wrong shows in the box and the log.
TEST_F(SheetscanRun, DeviceErrorsEndTheRunNormallyWithTheNumberUnchanged) {
    struct Case {
        const char* options;
        const char* box;
    };
    // read-return-value makes the test backend answer its reads with the given status. An empty
    // box means that the run ends without a message, as for a feeder with no pages. In the last
    // case the page arrives, but 100 dpi lies below the 150 dpi a sheet needs.
    const Case cases[] = {
        {"read-return-value=SANE_STATUS_JAMMED",
         "TWAIN Error: Scanning failed: Document feeder jammed\n"},
        {"read-return-value=SANE_STATUS_IO_ERROR",
         "TWAIN Error: Scanning failed: Error during device I/O\n"},
        {"source=Automatic Document Feeder;read-return-value=SANE_STATUS_NO_DOCS", ""},
        // A cancelled transfer brings no image: the run ends as when the dialog is closed.
        {"read-return-value=SANE_STATUS_CANCELLED", ""},
        {"depth=8;resolution=100;br-x=20;br-y=20",
         "TWAIN Error: Scanning failed: the picture is scanned at 100 x 100 dpi; sheets are taken "
         "at 150 to 1200 dpi\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        // Written without a newline, so that the "7\n" expected below shows that the run rewrote
        // the file and kept the number.
        writeFile(work / "lastRecordNumber.txt", "7");
        // Removed so that the empty file found after the run must have been made by this run.
        fs::remove(work / "records.txt");
        const ProgramResult run = scan("test:0", c.options);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, banner + "Finished\n");
        EXPECT_EQ(run.err, c.box);
        // log.txt is not removed between the cases, so this also requires each run to begin a new
        // log.
        EXPECT_EQ(file("log.txt"), c.box);
        EXPECT_EQ(file("lastRecordNumber.txt"), "7\n");
        EXPECT_EQ(file("records.txt"), "");
        EXPECT_FALSE(exists("skaner0008.png"));
    }
}

TEST_F(SheetscanRun, TheSheetTakesTheNumberAfterTheStateFile) {
    struct Case {
        const char* state;
        std::string pngName;
        int number;
    };
    // Four digits are the least width of the number in a name, not a limit: 9999 is followed by
    // skaner10000.png. Blanks and newlines before the number are skipped and text after it is
    // ignored, so " \n 41 sheets" counts as 41. The newline at the end may be missing.
    const Case cases[] = {
        {"9999\n", "skaner10000.png", 10000},
        {" \n 41 sheets", "skaner0042.png", 42},
        {"998", "skaner0999.png", 999},
    };
    const std::string result = drawSheet(8);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        freshWorkDir();
        // Replaces the state for this case; the fresh directory holds no copies that could push
        // the number further.
        writeFile(work / "lastRecordNumber.txt", c.state);
        const ProgramResult run = scanPnm(8);
        const std::string number = std::to_string(c.number);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out,
                  banner + "Scan " + number + " completed. Extracting:  success.\nFinished\n");
        EXPECT_EQ(file("records.txt"), c.pngName + ";" + number + ";" + result + "\n");
        EXPECT_TRUE(exists(c.pngName.c_str()));
        EXPECT_EQ(file("lastRecordNumber.txt"), number + "\n");
    }
}

// At a flatbed the operator finishes before the first sheet: nothing is scanned.
TEST_F(SheetscanRun, OperatorWhoFinishesAtOnceLeavesTheNumberAsItWas) {
    drawSheet(9);
    writeFile(work / "lastRecordNumber.txt", "5\n");
    // The device is named here, so no list is offered and the sheet prompt is the first question.
    const ProgramResult run =
        runOnTerminal(toolDir / "sheetscan", {toolDir.string()}, work,
                      {{"SANE_CONFIG_DIR", sandbox.configDir().string()},
                       {"SHEETSCAN_DEVICE", "pnm:0"},
                       {"SHEETSCAN_OPTIONS", "filename=" + pbmOf(9).string()}},
                      {{"press Enter to scan it, or q and Enter to finish: ",
                        [](const std::string&) { return std::string("q\n"); }}});
    EXPECT_EQ(run.status, 0) << run.out;
    // The search minds capitals, so neither the banner nor the "scan it" of the prompt matches;
    // only the line of a completed scan would.
    EXPECT_FALSE(contains(run.out, "Scan ")) << run.out;
    EXPECT_TRUE(contains(run.out, "Finished")) << run.out;
    EXPECT_EQ(file("lastRecordNumber.txt"), "5\n");
    // Both files are there and empty, as the run opened them but had no sheet to write about.
    EXPECT_EQ(file("records.txt"), "");
    EXPECT_EQ(file("log.txt"), "");
    EXPECT_FALSE(exists("skaner0006.png"));
    EXPECT_FALSE(exists("scanned.bmp"));
}

TEST_F(SheetscanRun, WithoutScannerTheRunEndsNormally) {
    // dll.conf names the backends SANE loads. Emptied in this test's own configuration directory,
    // it leaves SANE without any device to list.
    writeFile(sandbox.configDir() / "dll.conf", "");
    const ProgramResult run = scan("", "");
    const std::string box =
        "Unable to open default Data Source.\nNo scanner was found: none is connected and "
        "switched on, or SANE has no driver for it. scanimage -L lists the scanners SANE finds; "
        "SHEETSCAN_DEVICE=NAME chooses one of them.\n";
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, banner + "Finished\n");
    EXPECT_EQ(run.err, box);
    EXPECT_EQ(file("log.txt"), box);
    // There was no state file before the run: a missing one counts as 0, and the run writes that
    // number down.
    EXPECT_EQ(file("lastRecordNumber.txt"), "0\n");
    EXPECT_EQ(file("records.txt"), "");
}

TEST_F(SheetscanRun, SheetImagesOfEarlierRunsAreNeverOverwritten) {
    // An earlier run ended early: its copies are on disk, the state file holds no number.
    writeFile(work / "skaner0001.png", "first");
    writeFile(work / "skaner0002.png", "second");
    // Text without a number counts as 0, which would make the next sheet number 1. The copies 1
    // and 2 on disk push it to 3.
    writeFile(work / "lastRecordNumber.txt", "none");
    const std::string result = drawSheet(5);
    const ProgramResult run = scanPnm(5);
    EXPECT_EQ(run.status, 0) << run.err;
    // The unreadable state is reported as a warning on standard error, while the run goes on and
    // ends with status 0.
    EXPECT_EQ(run.err,
              "Warning: lastRecordNumber.txt holds no record number, so it counts as 0; it holds "
              "text: \"none\"\n");
    EXPECT_EQ(file("records.txt"), "skaner0003.png;3;" + result + "\n");
    // The contents are not PNG data, so the names alone must be enough to keep these numbers
    // taken.
    EXPECT_EQ(file("skaner0001.png"), "first");
    EXPECT_EQ(file("skaner0002.png"), "second");
    EXPECT_TRUE(exists("skaner0003.png"));
    EXPECT_EQ(file("lastRecordNumber.txt"), "3\n");
}

// What an independent decoder (PIL) sees in a PNG copy: its mode, size and resolution.
std::string pngCopyAsPilSees(const fs::path& png) {
    // PIL calls 1-bit pixels mode "1" and gives the size as width, height. "no dpi" is printed
    // when the file carries no resolution.
    const ProgramResult run = runProgram(
        "/usr/bin/python3", {"-c",
                             "import sys\nfrom PIL import Image\nim = Image.open(sys.argv[1])\n"
                             "print(im.mode, im.size, im.info.get('dpi', 'no dpi'))\n",
                             png.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    return run.out;
}

// A scanner that delivers only grey (8 bits) or colour: SANE's pnm backend serving a PGM or a
// PPM made from the sheet with PIL, blurred, on tinted paper, with noise, in blue ink for colour.
TEST_F(SheetscanRun, GreyAndColourScansReachTheRecogniserAsOneBitAt300Dpi) {
    struct Case {
        const char* what;
        const char* extension;
        const char* ink;
        const char* paper;
    };
    // Ink and paper are pasted into the Python text as literals. A single number gives a picture
    // with one channel, a triple one with three.
    const Case cases[] = {
        {"grey", ".pgm", "45", "215"},
        {"colour", ".ppm", "(30, 40, 150)", "(235, 225, 190)"},
    };
    const std::string result = drawSheet(8);
    const fs::path bmp = input / "sheet8.bmp";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshWorkDir();
        const fs::path scanned = fs::path(bmp).replace_extension(c.extension);
        // Each pixel is mixed between ink and paper by its whiteness: for grey, black gives 45 and
        // white gives 45 + 1 * (215 - 45) = 215, before the noise. The clipping keeps noisy values
        // within 0 to 255 before they become bytes, and the fixed noise seed gives the same
        // picture each time.
        const ProgramResult made = runProgram(
            "/usr/bin/python3",
            {"-c",
             "import sys\nimport numpy as np\nfrom PIL import Image, ImageFilter\n"
             "ink, paper = np.array(" +
                 std::string(c.ink) + ", float), np.array(" + c.paper +
                 ", float)\n"
                 "sheet = "
                 "Image.open(sys.argv[1]).convert('L').filter(ImageFilter.GaussianBlur(0.8))\n"
                 "white = (np.asarray(sheet, float) / 255.0)[..., None]\n"
                 "noise = np.random.default_rng(8).normal(0, 6, white.shape)\n"
                 "pixels = np.clip(ink + white * (paper - ink) + noise, 0, 255).astype(np.uint8)\n"
                 "Image.fromarray(pixels[..., 0] if pixels.shape[2] == 1 else pixels)"
                 ".save(sys.argv[2])\n",
             bmp.string(), scanned.string()});
        // Ends the test here, since without the picture the scan below could only fail for a
        // misleading reason.
        ASSERT_EQ(made.status, 0) << made.err;
        const ProgramResult run = scan("pnm:0", "filename=" + scanned.string());
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, banner + "Scan 1 completed. Extracting:  success.\nFinished\n");
        EXPECT_EQ(file("records.txt"), "skaner0001.png;1;" + result + "\n");
        // The size is A4 at 300 dpi: 210 mm / 25.4 * 300 is about 2480, and 297 mm gives 3508.
        EXPECT_EQ(pngCopyAsPilSees(work / "skaner0001.png"), "1 (2480, 3508) no dpi\n");
    }
}

// The test backend's grey frame at depth 8 is normalised as well: a small page of solid ink
// that the recogniser refuses, with a 1-bit copy.
TEST_F(SheetscanRun, EightBitFrameOfTheTestBackendGivesAOneBitCopy) {
    const ProgramResult run = scan("test:0", "depth=8;br-x=20;br-y=20");
    // A sheet the recogniser refuses is a result, not an error, so the status stays 0.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, banner +
                           "Scan 1 completed. Extracting: Incorrect number of markers: "
                           "required 4 markers, found 0\n" +
                           blankSheetVerdict + "Finished\n");
    // The page is 20 mm square, and 20 / 25.4 * 300 = 236.2 gives 236 pixels a side.
    EXPECT_EQ(pngCopyAsPilSees(work / "skaner0001.png"), "1 (236, 236) no dpi\n");
}

}  // namespace

}  // namespace scanning
