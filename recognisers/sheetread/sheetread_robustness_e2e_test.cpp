// sheetread as a process under real use: a full disk, converters that cannot
// be started, planted links and sheet images that are no regular files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <random>
#include <string>

#include "recognisers/common/test_support/full_disk.h"
#include "testsupport/files.h"
#include "testsupport/program_run.h"
#include "testsupport/temporary_directory.h"
#include "tools/sheetgen/image_writers.h"
#include "tools/sheetgen/sheet_drawing.h"

namespace {

namespace fs = std::filesystem;
using testsupport::readFile;
using testsupport::writeFile;

// Constants of one file are initialised in the order of their definition, so toolDir has to stay
// above sheetread, which is built from it. The program is expected in the same directory as the
// converters.
const std::string toolDir = TOOL_DIR;
const std::string sheetread = toolDir + "/sheetread";
// The first output of each run, compared byte for byte: the space before the line end is part of
// it.
const std::string banner = "sheetread ver 2012-05-14 \n";

// Gives each test a fresh directory `work` with the template and a last record number of 1. `work`
// lies one level below the temporary root, so a test can put link targets and tool directories
// beside it, outside the directory the program runs in.
class SheetreadUnderRealUse : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(work);
        sheetgen::writeBmp(sheetgen::drawTemplate(), (work / "wzorzec.bmp").string());
        writeFile(work / "lastRecordNumber.txt", "1\n");
    }

    // Sheet 1 in the image format of the name's extension; returns its record line.
    std::string writeSheet(const std::string& name) const {
        // The seed is fixed, so each call draws the same sheet content and returns the same text,
        // whatever the file name.
        std::mt19937 rng(1);
        const auto content = sheetgen::SheetContent::random(rng);
        sheetgen::writeImage(sheetgen::drawSheet(content, sheetgen::Distortion::none()),
                             (work / name).string());
        // The image name in front is left to the caller; the number is 1 whatever `name` says.
        return ";1;" + sheetgen::expectedResult(content) + "\n";
    }

    testsupport::ProgramResult run(const std::string& tools = toolDir) const {
        return testsupport::runProgram(sheetread, {tools}, work);
    }

    std::string file(const std::string& name) const { return readFile(work / name); }

    // Must stay above `work`, whose initialiser uses it: members are initialised in the order of
    // declaration.
    testsupport::TemporaryDirectory root;
    fs::path work = root.file("work");
};

// What a run prints for sheet 1 given as a BMP once it is recognised. Failures in writing
// records.txt are expected after this text.
const std::string sheetOne = "Completed reading image 1:skaner0001.bmp.\n Extracting:  success.\n";

// A reader of the output that goes away (`sheetread | head -c 1`) costs the run no sheet.
TEST_F(SheetreadUnderRealUse, AReaderOfTheOutputThatGoesAwayStopsNoRecord) {
    writeFile(work / "lastRecordNumber.txt", "3\n");
    std::string records;
    for (const int number : {1, 2, 3}) {
        const std::string name = "skaner000" + std::to_string(number) + ".png";
        // writeSheet returns ";1;" and the result; substr(2) drops ";1" and keeps the second
        // semicolon, so sheet 2 gives "skaner0002.png;2;" and the result.
        records += name + ";" + std::to_string(number) + writeSheet(name).substr(2);
    }
    // Bash passes the two arguments after the script as $0 and $1, the program and its tool
    // directory. PIPESTATUS[0] is the status of sheetread; $? would be that of head. PIPESTATUS is
    // a bash feature, hence no plain sh.
    const auto piped = testsupport::runProgram(
        "/bin/bash",
        {"-c", "\"$0\" \"$1\" | head -c 1 >/dev/null; echo \"${PIPESTATUS[0]}\"", sheetread,
         toolDir},
        work);
    EXPECT_EQ(piped.out, "0\n") << "sheetread's status; " << piped.err;
    EXPECT_EQ(file("records.txt"), records);
}

// Item: a full disk while the records are appended.
TEST_F(SheetreadUnderRealUse, AnAppendThatFailsHalfwayLeavesTheRecordsAsTheyWere) {
    const std::string record = "skaner0001.bmp" + writeSheet("skaner0001.bmp");
    std::string earlier;
    for (int k = 0; k < 100; ++k)
        earlier += "earlier;" + std::to_string(k) + ";x\n";
    // The earlier text is 1290 bytes long, ten lines of 12 and ninety of 13, so the limit handed
    // to runOnFullDisk below is 1390.
    writeFile(work / "records.txt", earlier);

    // Room for a part of the record only.
    const auto full = testsupport::runOnFullDisk(static_cast<long>(earlier.size()) + 100, sheetread,
                                                 {toolDir}, work);
    const std::string failure = "Caught exception(1): Cannot write records.txt\n";
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.out, banner + sheetOne + failure);
    // The part of the record that did fit must be gone again, not only the failure reported.
    EXPECT_EQ(file("records.txt"), earlier);

    // The next run's record starts on a line of its own.
    const auto next = run();
    EXPECT_EQ(next.status, 0) << next.out;
    EXPECT_EQ(file("records.txt"), earlier + record);
}

// Item: a converter that cannot be started ends the run.
struct Unstartable {
    const char* name;
    const char* image;  // the sheet's only image
    const char* converter;
    // A function, not a path: the parameters are made before the fixture, so the temporary root is
    // known only once the test runs.
    std::function<std::string(const fs::path& root)> tools;  // the tool directory to give
    const char* reason;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe the parameter, so it
// must stay in the namespace of the type.
void PrintTo(const Unstartable& c, std::ostream* os) {
    *os << c.converter << " for " << c.image << ": " << c.reason;
}

class AConverterThatCannotBeStarted : public SheetreadUnderRealUse,
                                      public ::testing::WithParamInterface<Unstartable> {};

TEST_P(AConverterThatCannotBeStarted, EndsTheRunWithStatusOne) {
    const Unstartable& c = GetParam();
    writeSheet(c.image);
    writeFile(work / "records.txt", "earlier\n");
    // Called before the run, as it may have to create the directory it returns.
    const std::string tools = c.tools(root.path());
    const auto result = run(tools);
    EXPECT_EQ(result.status, 1);
    // No sheetOne in the expected output: the run ends before the sheet is reported as read.
    EXPECT_EQ(result.out, banner + "Caught exception(1): Cannot start " + tools + "/" +
                              c.converter + ": " + c.reason + "\n");
    EXPECT_EQ(file("records.txt"), "earlier\n");
    EXPECT_FALSE(fs::exists(work / "scanned.bmp"));
}

// Names a directory that is not created, so starting a program in it fails with "No such file or
// directory".
std::string missingToolDir(const fs::path& root) {
    return (root / "no-tools").string();
}

// A tool directory whose converters are files that may not be executed.
std::string unexecutableTools(const fs::path& root) {
    const fs::path tools = root / "tools";
    fs::create_directories(tools);
    for (const char* converter : {"png2bmp", "tiff2png"}) {
        writeFile(tools / converter, "#!/bin/sh\n");
        // By default fs::permissions replaces the whole mode, so no execute bit is left. Linux
        // then refuses to execute the file even for root, which keeps the case valid in a
        // container.
        fs::permissions(tools / converter, fs::perms::owner_read | fs::perms::owner_write);
    }
    return tools.string();
}

// The pairs show which converter comes first: tiff2png for a .tif, png2bmp for a .png. The first
// field becomes the test name, so it must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Converters, AConverterThatCannotBeStarted,
    ::testing::Values(Unstartable{"tiff2pngMissing", "skaner0001.tif", "tiff2png", missingToolDir,
                                  "No such file or directory"},
                      Unstartable{"png2bmpMissing", "skaner0001.png", "png2bmp", missingToolDir,
                                  "No such file or directory"},
                      Unstartable{"tiff2pngNotExecutable", "skaner0001.tif", "tiff2png",
                                  unexecutableTools, "Permission denied"},
                      Unstartable{"png2bmpNotExecutable", "skaner0001.png", "png2bmp",
                                  unexecutableTools, "Permission denied"}),
    [](const auto& info) { return std::string(info.param.name); });

// Item: outputs are never written through a planted symbolic link.
struct PlantedLink {
    const char* name;
    bool targetExists;
};

void PrintTo(const PlantedLink& c, std::ostream* os) {
    *os << "a link at records.txt to a file that " << (c.targetExists ? "exists" : "is absent");
}

class ALinkAtTheRecordsFile : public SheetreadUnderRealUse,
                              public ::testing::WithParamInterface<PlantedLink> {};

TEST_P(ALinkAtTheRecordsFile, IsRefusedAndItsTargetLeftAlone) {
    writeSheet("skaner0001.bmp");
    // Beside `work`, not in it, so a write through the link would land outside the directory of
    // the run.
    const fs::path target = root.file("target");
    if (GetParam().targetExists)
        writeFile(target, "precious\n");
    // Creating a symbolic link does not need its target, so the same line also makes the dangling
    // link.
    fs::create_symlink(target, work / "records.txt");
    const auto result = run();
    EXPECT_EQ(result.status, 1);
    // sheetOne is expected here: the link is refused only after the sheet has been recognised.
    EXPECT_EQ(result.out,
              banner + sheetOne +
                  "Caught exception(1): Cannot write records.txt: it is a symbolic link\n");
    // Opening a dangling link for writing with creation allowed would create its target, so a
    // target that is still absent shows that the link was not followed.
    EXPECT_EQ(fs::exists(target), GetParam().targetExists);
    if (GetParam().targetExists) {
        EXPECT_EQ(readFile(target), "precious\n");
    }
    // is_symlink looks at the name itself, so this also fails if the link was replaced by a
    // regular file.
    EXPECT_TRUE(fs::is_symlink(work / "records.txt"));
}

INSTANTIATE_TEST_SUITE_P(Targets, ALinkAtTheRecordsFile,
                         ::testing::Values(PlantedLink{"toAFile", true},
                                           PlantedLink{"toNothing", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The PNG to be made from a TIFF: a link at its name whose target does not exist yet.
TEST_F(SheetreadUnderRealUse, APngNameTakenByADanglingLinkIsNotConvertedInto) {
    writeSheet("skaner0001.tif");
    const fs::path target = root.file("created-through-the-link.png");
    // A check that follows links finds no file at this name, since the target is absent; only a
    // look at the link itself tells that the name is taken.
    fs::create_symlink(target, work / "skaner0001.png");
    const auto result = run();
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out,
              banner + "Caught exception(1): Cannot write skaner0001.png: it is a symbolic link\n");
    EXPECT_FALSE(fs::exists(target));
    EXPECT_TRUE(fs::is_symlink(work / "skaner0001.png"));
}

// Item: a sheet image that is not a regular file cannot be read; nothing waits for it.
struct OddImage {
    const char* name;
    const char* image;
    std::function<void(const fs::path&)> make;
};

void PrintTo(const OddImage& c, std::ostream* os) {
    *os << c.name << " at " << c.image;
}

class ASheetImageThatIsNoRegularFile : public SheetreadUnderRealUse,
                                       public ::testing::WithParamInterface<OddImage> {};

TEST_P(ASheetImageThatIsNoRegularFile, IsAFileThatCannotBeRead) {
    const OddImage& c = GetParam();
    writeFile(work / "records.txt", "earlier\n");
    // Creates the odd object at the image's own name; it is the only image in the directory.
    c.make(work / c.image);
    // A run that waits for the FIFO for good is ended after a while.
    const auto result =
        testsupport::runProgram("/usr/bin/timeout", {"20", sheetread, toolDir}, work);
    const std::string message =
        "Caught exception(2): File " + std::string(c.image) + " does not exist or is corrupt\n\n";
    // timeout passes on the status of the program, or gives 124 when it had to end it after 20
    // seconds. A status of 2 therefore also shows that the run did not hang.
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, banner + message);
    // The log holds the message without the banner and with one more line end than the output.
    EXPECT_EQ(file("log.txt"), message + "\n");
    EXPECT_EQ(file("records.txt"), "earlier\n");
}

// Nobody opens the FIFO for writing, so an ordinary blocking open for reading would wait; the time
// limit of the test covers that. ASSERT_EQ needs the void return type.
void makeFifo(const fs::path& path) {
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
}

// On Linux a directory can be opened for reading and fails only when read, so a successful open
// alone does not prove an image readable.
void makeDirectory(const fs::path& path) {
    fs::create_directory(path);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ASheetImageThatIsNoRegularFile,
                         ::testing::Values(OddImage{"fifoBitmap", "skaner0001.bmp", makeFifo},
                                           OddImage{"fifoPng", "skaner0001.png", makeFifo},
                                           OddImage{"fifoTiff", "skaner0001.tif", makeFifo},
                                           OddImage{"directoryBitmap", "skaner0001.bmp",
                                                    makeDirectory}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
