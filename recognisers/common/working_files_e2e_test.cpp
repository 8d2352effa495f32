// The working-directory files of sheetread, sheetscan and sheetreview as the programs meet them
// in real use: FIFOs and links planted at their names, a file-size limit from a plain shell, a
// records file cut short, and sheets larger than any page.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "imagecore/bmp.h"
#include "imagecore/euclidean_space.h"
#include "recognisers/common/test_support/full_disk.h"
#include "recognisers/sheetscan/test_support/sane_sandbox.h"
#include "testsupport/files.h"
#include "testsupport/program_run.h"
#include "testsupport/temporary_directory.h"
#include "tools/bmp2pbm/pbm_file.h"
#include "tools/sheetgen/image_writers.h"
#include "tools/sheetgen/sheet_drawing.h"

namespace {

namespace fs = std::filesystem;
using testsupport::readFile;
using testsupport::writeFile;

// The build supplies TOOL_DIR as a macro. The path is used twice: to find the programs and as the
// one argument each of them gets.
const std::string toolDir = TOOL_DIR;
// Stands in records.txt before a run, so that a test can tell a refused run that left the records
// alone from one that added to them.
const std::string earlierRecords = "earlier;1;x\n";

// A directory with the template, state file 1, sheet 1 as a bitmap and, for sheetscan, the same
// sheet behind SANE's pnm backend.
class WorkingFiles : public ::testing::Test {
  protected:
    // The order matters: the directory has to exist before its files, and the bitmap of sheet 1
    // before it is converted for the scanner.
    void SetUp() override {
        fs::create_directories(work);
        sheetgen::writeBmp(sheetgen::drawTemplate(), (work / "wzorzec.bmp").string());
        writeFile(work / "lastRecordNumber.txt", "1\n");
        // A fixed seed, so the sheet's content does not change from one run of the tests to the
        // next.
        std::mt19937 rng(1);
        const auto content = sheetgen::SheetContent::random(rng);
        sheetgen::writeBmp(sheetgen::drawSheet(content, sheetgen::Distortion::none()),
                           (work / "skaner0001.bmp").string());
        result = sheetgen::expectedResult(content);
        // Made from the bitmap just written rather than drawn again, so sheetread and sheetscan
        // get the same sheet and result is right for both.
        bmp2pbm::convertBmpToPbm(work / "skaner0001.bmp", root.file("sheet.pbm"));
        writeFile(work / "records.txt", earlierRecords);
    }

    // The program's command line; sheetscan's scanner is the pnm backend with sheet 1.
    std::vector<std::string> commandOf(const std::string& program) const {
        return {toolDir + "/" + program, toolDir};
    }

    // Given to whichever program is run. The device is SANE's pnm backend, and its filename option
    // names the converted sheet, so no scanner is needed.
    testsupport::Environment environment() const {
        return {{"SANE_CONFIG_DIR", sandbox.configDir().string()},
                {"SHEETSCAN_DEVICE", "pnm:0"},
                {"SHEETSCAN_OPTIONS", "filename=" + root.file("sheet.pbm").string()}};
    }

    // Runs the program; one that waits for good is ended after a while.
    testsupport::ProgramResult run(const std::string& program) const {
        // The limit in seconds for timeout, which ends a program still running then and itself
        // exits with 124. A program blocked on a FIFO thus fails the status check instead of
        // hanging the tests.
        std::vector<std::string> args{"20"};
        for (const std::string& word : commandOf(program))
            args.push_back(word);
        return testsupport::runProgram("/usr/bin/timeout", args, work, environment());
    }

    std::string file(const std::string& name) const { return readFile(work / name); }

    scanning::SaneSandbox sandbox;
    // Has to be declared before work, whose initialiser calls root.file: members are initialised
    // in the order of their declaration.
    testsupport::TemporaryDirectory root;
    fs::path work = root.file("work");
    std::string result;  // what sheet 1 reads as
};

// symlink_status looks at the name itself without following a link or opening the file, so the
// check cannot block and a link to a FIFO does not pass for one.
bool isFifo(const fs::path& path) {
    return fs::is_fifo(fs::symlink_status(path));
}

// Item: a FIFO at a file a program reads or writes.
struct PlantedFifo {
    const char* program;
    const char* file;
    // The exit status expected. For sheetread and sheetscan it is the number in their "Caught
    // exception(N)" line; for sheetreview it is 1 whichever file is planted.
    int status;
    std::string message;  // on standard output, or on standard error for sheetreview
};

// GoogleTest finds this by argument-dependent lookup and shows the text for a failed case, where
// it would otherwise print the raw bytes of the struct.
void PrintTo(const PlantedFifo& c, std::ostream* os) {
    *os << c.program << " with a FIFO at " << c.file;
}

class AFifoAtAWorkingFile : public WorkingFiles,
                            public ::testing::WithParamInterface<PlantedFifo> {};

TEST_P(AFifoAtAWorkingFile, IsRefusedAtOnceWithItsName) {
    const PlantedFifo& c = GetParam();
    // mkfifo fails on a name that is taken, and SetUp has written some of these files. For
    // log.txt, which SetUp does not write, remove just returns false.
    fs::remove(work / c.file);
    ASSERT_EQ(mkfifo((work / c.file).c_str(), 0644), 0);

    // No process holds the other end of the FIFO, so a plain open of it for reading or for writing
    // would wait for good. The program has to look at the kind of file before it opens it.
    const auto result = run(c.program);
    EXPECT_EQ(result.status, c.status) << result.out << result.err;
    const std::string& shown = std::string(c.program) == "sheetreview" ? result.err : result.out;
    EXPECT_NE(shown.find(c.message), std::string::npos) << shown;
    // The FIFO must still be there: a program that replaced it with a file of its own would fail
    // here.
    EXPECT_TRUE(isFifo(work / c.file));
    // When records.txt is itself the FIFO, reading it here would block the test, outside the reach
    // of timeout.
    if (std::string(c.file) != "records.txt") {
        EXPECT_EQ(file("records.txt"), earlierRecords);
    }
}

// What the recognisers show for each file; sheetreview shows the same texts on one line.
const char* const stateFileRefused = "File lastRecordNumber.txt is not a regular file!";
const char* const templateRefused = "File wzorzec.bmp does not exist or is corrupt";
const std::string logRefused =
    "Caught exception(1): Cannot write log.txt: it is not a regular file\n";

INSTANTIATE_TEST_SUITE_P(
    Programs, AFifoAtAWorkingFile,
    ::testing::Values(
        PlantedFifo{"sheetread", "lastRecordNumber.txt", 3,
                    "Caught exception(3): " + std::string(stateFileRefused) + "\n"},
        PlantedFifo{"sheetread", "wzorzec.bmp", 2,
                    "Caught exception(2): " + std::string(templateRefused) + "\n"},
        PlantedFifo{"sheetread", "log.txt", 1, logRefused},
        PlantedFifo{"sheetread", "records.txt", 1,
                    "Caught exception(1): Cannot write records.txt: it is not a regular file\n"},
        PlantedFifo{"sheetscan", "lastRecordNumber.txt", 3,
                    "Caught exception(3): " + std::string(stateFileRefused) + "\n"},
        PlantedFifo{"sheetscan", "wzorzec.bmp", 2,
                    "Caught exception(2): " + std::string(templateRefused) + "\n"},
        PlantedFifo{"sheetscan", "log.txt", 1, logRefused},
        PlantedFifo{"sheetreview", "lastRecordNumber.txt", 1, stateFileRefused},
        PlantedFifo{"sheetreview", "wzorzec.bmp", 1, templateRefused},
        PlantedFifo{"sheetreview", "records.txt", 1, "File records.txt is not a regular file!"}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in a case name, so sheetread with
        // log.txt becomes sheetread_log_txt.
        std::string name = std::string(info.param.program) + "_" + info.param.file;
        for (char& ch : name)
            if (ch == '.')
                ch = '_';
        return name;
    });

// Item: a symbolic link planted at log.txt.
struct LogLink {
    const char* program;
    // Both cases count: writing through the link would change a target that exists, and would
    // create one that is absent.
    bool targetExists;
};

void PrintTo(const LogLink& c, std::ostream* os) {
    *os << c.program << " with log.txt a link to a file that "
        << (c.targetExists ? "exists" : "is absent");
}

class ALinkAtTheLog : public WorkingFiles, public ::testing::WithParamInterface<LogLink> {};

TEST_P(ALinkAtTheLog, IsRefusedAndItsTargetLeftAlone) {
    const LogLink& c = GetParam();
    const fs::path target = root.file("target.txt");
    if (c.targetExists)
        writeFile(target, "precious\n");
    // SetUp leaves no log.txt, so the name is free for the link.
    fs::create_symlink(target, work / "log.txt");

    const auto result = run(c.program);
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.out.find("Caught exception(1): Cannot write log.txt: it is a symbolic link\n"),
              std::string::npos)
        << result.out;
    EXPECT_TRUE(fs::is_symlink(work / "log.txt"));
    if (c.targetExists)
        EXPECT_EQ(readFile(target), "precious\n");
    else
        EXPECT_FALSE(fs::exists(target));
    // The refusal has to come before a record is added, not after the sheet has been read and
    // recorded.
    EXPECT_EQ(file("records.txt"), earlierRecords);
}

INSTANTIATE_TEST_SUITE_P(Recognisers, ALinkAtTheLog,
                         ::testing::Values(LogLink{"sheetread", true}, LogLink{"sheetread", false},
                                           LogLink{"sheetscan", true}, LogLink{"sheetscan", false}),
                         [](const auto& info) {
                             return std::string(info.param.program) +
                                    (info.param.targetExists ? "_toAFile" : "_toNothing");
                         });

// Item: a file-size limit set in a plain shell (the recognisers' appends have their own tests).
TEST_F(WorkingFiles, SheetreviewUnderAFileSizeLimitEndsWithAnErrorNotBySignal) {
    const std::vector<std::string> command = commandOf("sheetreview");
    const auto result = testsupport::runOnFullDisk(100, command[0], {command[1]}, work);
    // A write past the file-size limit raises SIGXFSZ, which ends a process by default. Signal 0
    // with status 1 shows that the program lived on to report the error itself.
    EXPECT_EQ(result.signal, 0) << "ended by SIG" << sigabbrev_np(result.signal);
    EXPECT_EQ(result.status, 1) << result.err;
    EXPECT_EQ(file("records.txt"), earlierRecords);
}

// Item: a records file whose last record was cut short.
class ARecordsFileEndingWithoutALineEnd : public WorkingFiles,
                                          public ::testing::WithParamInterface<const char*> {};

TEST_P(ARecordsFileEndingWithoutALineEnd, GetsTheRunsRecordsOnANewLineAndOneWarning) {
    // The last record has no line end, so a plain append would run the new record into it.
    writeFile(work / "records.txt", earlierRecords + "skaner0009.bmp;9;1;2;");
    const auto first = run(GetParam());
    EXPECT_EQ(first.status, 0) << first.out;
    const std::string records = file("records.txt");
    // What the file has to begin with afterwards: the old text kept to the letter, with just the
    // missing line end added.
    const std::string cutShort = earlierRecords + "skaner0009.bmp;9;1;2;\n";
    // rfind with position 0 tries only the start of the text, so this asks whether records begins
    // with cutShort.
    EXPECT_EQ(records.rfind(cutShort, 0), 0u) << records;
    // substr throws when its start lies past the end. With the smaller of both sizes, a file that
    // came out too short gives an empty text and the checks below report it.
    const std::string added = records.substr(std::min(cutShort.size(), records.size()));
    // One line end, together with the ending checked next, means that the run added exactly one
    // record.
    EXPECT_EQ(std::count(added.begin(), added.end(), '\n'), 1) << added;
    EXPECT_TRUE(added.ends_with(";" + result + "\n")) << added;
    const std::string warning = "Warning: records.txt ends without a line end";
    EXPECT_NE(first.err.find(warning), std::string::npos) << first.err;
    // The first and the last place of the warning are the same, so it was given once.
    EXPECT_EQ(first.err.find(warning), first.err.rfind(warning)) << first.err;

    // The first run left the file with a line end, so the second has nothing to warn about. Its
    // exit status is not looked at.
    const auto next = run(GetParam());
    EXPECT_EQ(next.err.find(warning), std::string::npos) << next.err;
}

INSTANTIATE_TEST_SUITE_P(Recognisers, ARecordsFileEndingWithoutALineEnd,
                         ::testing::Values("sheetread", "sheetscan"),
                         [](const auto& info) { return std::string(info.param); });

// Item: a sheet larger than the largest page is refused before its pixels are read.
TEST_F(WorkingFiles, ASheetLargerThanAnyPageIsRefusedByItsHeader) {
    // Only the height is over its limit, 20000 against 19900. The 640,000 pixels in all are far
    // fewer than an A3 page has, so a check of the pixel count alone would let the sheet through.
    const int size[2] = {32, 20000};
    Space2d::Set(CRef<Space2d>(new Space2d(size)), true)
        .writeBmp((work / "skaner0001.bmp").c_str(), BmpHeader<uint32_t, 2>::bitmapType);

    const auto result = run("sheetread");
    EXPECT_EQ(result.status, 1) << result.out;
    EXPECT_NE(result.out.find("Caught exception(1): File skaner0001.bmp is 32 x 20000 pixels, "
                              "larger than the largest sheet taken (14100 x 19900 pixels: A3 at "
                              "1200 dpi)\n"),
              std::string::npos)
        << result.out;
    EXPECT_EQ(file("records.txt"), earlierRecords);
}

}  // namespace
