// sheetreview as a process under real use: runs beside other runs, planted links, a full disk,
// damaged images and a huge last record number.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "recognisers/common/test_support/converter_stand_ins.h"
#include "recognisers/common/test_support/full_disk.h"
#include "recognisers/common/test_support/planted_link.h"
#include "testsupport/case_name.h"
#include "testsupport/child_usage.h"
#include "testsupport/files.h"
#include "testsupport/program_run.h"
#include "testsupport/special_files.h"
#include "testsupport/temporary_directory.h"
#include "tools/sheetgen/image_writers.h"
#include "tools/sheetgen/sheet_drawing.h"

namespace {

namespace fs = std::filesystem;
using testsupport::readFile;
using testsupport::shellQuoted;
using testsupport::writeFile;

// TOOL_DIR is a macro the build has to define. The same directory names the programs under test
// and is handed to them as the place to find their converters.
const std::string toolDir = TOOL_DIR;
const std::string sheetreview = toolDir + "/sheetreview";
const std::string sheetread = toolDir + "/sheetread";

// Each test gets a fresh directory holding a template and a last record number. The tests add
// sheet images with writeSheet, start the program with run, and then look at its standard error
// and at the files below work.
class SheetreviewUnderRealUse : public ::testing::Test {
  protected:
    void SetUp() override {
        // Until this call work is only a path, so it has to come before the two writes below.
        fs::create_directories(work);
        sheetgen::writeBmp(sheetgen::drawTemplate(), (work / "wzorzec.bmp").string());
        // One record is the default; tests with more sheets overwrite this file before they call
        // run.
        writeFile(work / "lastRecordNumber.txt", "1\n");
    }

    // A sheet drawn from the seed, in the image format of the name's extension.
    void writeSheet(const std::string& name, unsigned seed = 1) const {
        // The generator is seeded afresh on each call, so two calls with one seed draw the same
        // content. A test that needs a sheet to differ from an earlier one has to pass another
        // seed.
        std::mt19937 rng(seed);
        const auto content = sheetgen::SheetContent::random(rng);
        sheetgen::writeImage(sheetgen::drawSheet(content, sheetgen::Distortion::none()),
                             (work / name).string());
    }

    testsupport::ProgramResult run(const std::string& tools = toolDir) const {
        return testsupport::runProgram(sheetreview, {tools}, work);
    }

    std::string file(const std::string& name) const { return readFile(work / name); }

    // The names in the review directory.
    std::vector<std::string> reviewFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(work / "review"))
            names.push_back(entry.path().filename().string());
        // The order of directory_iterator is unspecified, so the names are sorted to let two
        // listings be compared as vectors.
        std::sort(names.begin(), names.end());
        return names;
    }

    testsupport::TemporaryDirectory root;
    fs::path work = root.file("work");
};

// Returns the last line that is not empty, without its newline, or an empty string for text that
// is empty or all newlines.
std::string lastLine(const std::string& text) {
    const std::size_t end = text.find_last_not_of('\n');
    if (end == std::string::npos)
        return "";
    const std::size_t start = text.find_last_of('\n', end);
    // For "a\nbc\n" end is 3 and start is 1, which gives substr(2, 2), "bc". When no newline comes
    // before the line, start is npos and start + 1 wraps to 0, so the length is still end + 1.
    return text.substr(start == std::string::npos ? 0 : start + 1, end + 1 - (start + 1));
}

// The page's row of record number n (the run of numbers starting there), as HTML.
std::string pageRow(const std::string& page, int n) {
    // The closing quote is part of the search, so that looking for record 1 does not stop at the
    // row of record 10.
    const std::size_t start = page.find("id=\"n" + std::to_string(n) + "\"");
    if (start == std::string::npos)
        return "";
    // If the closing tag is absent, the length is a huge number that substr cuts to the end of the
    // page.
    return page.substr(start, page.find("</tr>", start) - start);
}

std::size_t rowCount(const std::string& page) {
    std::size_t count = 0;
    // Each search resumes one character after the last match. The trailing space in the pattern
    // means that a row is counted only if its class list goes on after "row".
    for (std::size_t at = page.find("<tr class=\"row "); at != std::string::npos;
         at = page.find("<tr class=\"row ", at + 1))
        ++count;
    return count;
}

// Two runs in one directory: the second, started while the first converts a sheet, is refused.
struct SecondRun {
    const char* name;
    std::string program;
    std::string refusal;  // its whole standard output and standard error
};

// GoogleTest finds PrintTo by the argument's type, so it must stay in the namespace of SecondRun.
// Failure messages then show this sentence in place of the raw bytes of the struct.
void PrintTo(const SecondRun& c, std::ostream* os) {
    *os << c.name << " started while sheetreview runs";
}

class ASecondRunInTheDirectory : public SheetreviewUnderRealUse,
                                 public ::testing::WithParamInterface<SecondRun> {};

TEST_P(ASecondRunInTheDirectory, IsRefusedAndTheFirstGoesOn) {
    const SecondRun& c = GetParam();
    writeSheet("skaner0001.png");
    const fs::path second = root.file("second");
    const std::string startSecond = shellQuoted(c.program) + " " + shellQuoted(toolDir) + " >" +
                                    shellQuoted(second.string() + ".out") + " 2>&1; echo $? >" +
                                    shellQuoted(second.string() + ".status");
    const fs::path tools =
        testsupport::converterStandIns(root.file("tools"), toolDir, {{"png2bmp", startSecond}});

    const auto first = run(tools.string());
    EXPECT_EQ(first.status, 0) << first.err;
    // The first run has to finish its own sheet as well: being disturbed by the second would show
    // here.
    EXPECT_NE(first.err.find("1/1 skaner0001.png odczytana\n"), std::string::npos) << first.err;
    EXPECT_EQ(readFile(second.string() + ".status"), "1\n");
    EXPECT_EQ(readFile(second.string() + ".out"), c.refusal);
    // Neither file may appear, which holds the refused program to its message that nothing was
    // done.
    EXPECT_FALSE(fs::exists(work / "records.txt"));
    EXPECT_FALSE(fs::exists(work / "log.txt"));
}

// Both programs must give this same sentence; only the text they put around it differs, so each
// case adds its own.
const std::string anotherRun =
    "Another recogniser run is working in this directory; nothing was done";

INSTANTIATE_TEST_SUITE_P(
    Programs, ASecondRunInTheDirectory,
    ::testing::Values(SecondRun{"sheetreview", sheetreview, "sheetreview: " + anotherRun + "\n"},
                      SecondRun{
                          "sheetread", sheetread,
                          "sheetread ver 2012-05-14 \nCaught exception(1): " + anotherRun + "\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The bitmap a PNG sheet is converted into lies in a directory of the run's own, gone after the
// run; a file at a name another run could also use is left alone.
TEST_F(SheetreviewUnderRealUse, ConvertsAPngSheetInADirectoryOfItsOwn) {
    writeSheet("skaner0001.png");
    fs::create_directories(work / "review");
    // This file sits at a fixed name in the review directory. A run that put its bitmap there
    // would overwrite or delete it, which the last check would catch.
    writeFile(work / "review" / ".scanned.bmp", "another run's bitmap");
    const fs::path scratch = root.file("scratch.txt");
    const std::string noteScratch = "stat -c %a \"$(dirname \"$3\")\" >" +
                                    shellQuoted(scratch.string()) + "; echo \"$3\" >>" +
                                    shellQuoted(scratch.string());
    const fs::path tools =
        testsupport::converterStandIns(root.file("tools"), toolDir, {{"png2bmp", noteScratch}});

    const auto result = run(tools.string());
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.err.find("1/1 skaner0001.png odczytana\n"), std::string::npos) << result.err;
    const std::string noted = readFile(scratch);
    // Both lines must be there before the note is cut up by position below.
    ASSERT_EQ(std::count(noted.begin(), noted.end(), '\n'), 2) << noted;
    EXPECT_EQ(noted.substr(0, 4), "700\n") << "the directory is the user's alone";
    // "700\n" takes the first four characters and the path ends in a newline, so the path is five
    // characters shorter than the note. A note of 15 characters holds a path of 10.
    const fs::path bitmap = noted.substr(4, noted.size() - 5);
    EXPECT_FALSE(fs::exists(bitmap.parent_path())) << bitmap;
    EXPECT_EQ(file("review/.scanned.bmp"), "another run's bitmap");
}

// A symbolic link at an output name is refused; what it points to is left alone.
using testsupport::PlantedLink;

// Each case puts a symbolic link at one output, either the picture of the sheet or the page, and
// points it at a file that exists or at nothing.
class ALinkAtAReviewFile : public SheetreviewUnderRealUse,
                           public ::testing::WithParamInterface<PlantedLink> {};

TEST_P(ALinkAtAReviewFile, IsRefusedAndItsTargetLeftAlone) {
    const PlantedLink& c = GetParam();
    writeSheet("skaner0001.bmp");
    fs::create_directories(work / "review");
    // The target lies outside work, so a program that followed the link would write beyond the
    // directory it was started in.
    const fs::path target = root.file("target");
    if (c.targetExists)
        writeFile(target, "precious\n");
    // Creating a link does not need its target, so the cases without one get a dangling link here.
    fs::create_symlink(target, work / c.output);

    const auto result = run();
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(lastLine(result.err),
              "sheetreview: Cannot write " + std::string(c.output) + ": it is a symbolic link");
    // Writing through a dangling link would create the target, so in those cases it must still be
    // absent after the run.
    EXPECT_EQ(fs::exists(target), c.targetExists);
    if (c.targetExists) {
        EXPECT_EQ(readFile(target), "precious\n");
    }
    // The link itself must remain too: replacing it with a regular file would leave the target
    // alone but is not the refusal expected here.
    EXPECT_TRUE(fs::is_symlink(work / c.output));
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, ALinkAtAReviewFile,
    ::testing::Values(PlantedLink{"imageToAFile", "review/skaner0001.png", true},
                      PlantedLink{"imageToNothing", "review/skaner0001.png", false},
                      PlantedLink{"pageToAFile", "review/index.html", true},
                      PlantedLink{"pageToNothing", "review/index.html", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A device node, FIFO or directory at an output name is refused with its kind and left as it was.
class ASpecialFileAtAReviewFile
    : public SheetreviewUnderRealUse,
      public ::testing::WithParamInterface<testsupport::SpecialAtOutput> {};

TEST_P(ASpecialFileAtAReviewFile, IsRefusedWithItsKindAndLeftUntouched) {
    const testsupport::SpecialAtOutput& c = GetParam();
    writeSheet("skaner0001.bmp");
    fs::create_directories(work / "review");
    // Making a device node takes privileges that the test may not have, so that case is skipped
    // rather than failed.
    if (!testsupport::makeSpecialFile(work / c.output, c.kind))
        GTEST_SKIP() << "cannot make " << c.described << " here (device nodes need root)";
    // The identity is taken before the run and compared after it, so an entry that was removed and
    // made again does not pass merely by having the same name and kind.
    const testsupport::EntryIdentity before = testsupport::identityOf(work / c.output);

    // Opening a FIFO for writing normally blocks until a reader comes. The kind therefore has to
    // be found out without such an open, or this call would not return in the FIFO case.
    const auto result = run();
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(lastLine(result.err),
              "sheetreview: Cannot write " + std::string(c.output) + ": it is " + c.described);
    EXPECT_EQ(testsupport::identityOf(work / c.output), before);
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, ASpecialFileAtAReviewFile,
    ::testing::Values(testsupport::SpecialAtOutput{"deviceAtTheImage", "review/skaner0001.png",
                                                   testsupport::SpecialFile::characterDevice,
                                                   "a character device"},
                      testsupport::SpecialAtOutput{"fifoAtThePage", "review/index.html",
                                                   testsupport::SpecialFile::fifo, "a FIFO"},
                      testsupport::SpecialAtOutput{"directoryAtThePage", "review/index.html",
                                                   testsupport::SpecialFile::directory,
                                                   "a directory"}),
    testsupport::CaseName());

// A write that fails on a full disk ends the run naming the file; the earlier review stays whole.
struct FullDisk {
    const char* name;
    const char* sheet;    // the only sheet image, none when empty
    // The limit applies to the size of a single file, which is why the expected reason is "File
    // too large".
    long room;            // the largest file that can be written, in bytes
    std::string failure;  // the start of the last line of standard error
};

void PrintTo(const FullDisk& c, std::ostream* os) {
    *os << c.name << " with room for " << c.room << " bytes";
}

class AFullDisk : public SheetreviewUnderRealUse, public ::testing::WithParamInterface<FullDisk> {};

// An unlimited run makes a complete review, whose names and contents are kept. The second run then
// meets the size limit and must leave that review byte for byte as it was.
TEST_P(AFullDisk, EndsTheRunAndKeepsTheEarlierReview) {
    const FullDisk& c = GetParam();
    if (*c.sheet != '\0')
        writeSheet(c.sheet);
    // This run must succeed without a sheet as well, since the page case has none and still needs
    // an earlier index.html to protect.
    const auto earlier = run();
    ASSERT_EQ(earlier.status, 0) << earlier.err;
    const std::vector<std::string> files = reviewFiles();
    std::vector<std::string> contents;
    for (const std::string& name : files)
        contents.push_back(file("review/" + name));
    if (*c.sheet != '\0')
        writeSheet(c.sheet, 2);  // the review would change

    const auto full = testsupport::runOnFullDisk(c.room, sheetreview, {toolDir}, work);
    EXPECT_EQ(full.status, 1);
    // rfind with position 0 can match only at the start, so this is a prefix test. The rest of the
    // line is free, as with the reason that follows "png2bmp: ".
    EXPECT_EQ(lastLine(full.err).rfind(c.failure, 0), 0u) << full.err;
    EXPECT_EQ(full.out, "");
    // Comparing the whole listing also catches a partly written or temporary file left in the
    // review directory.
    EXPECT_EQ(reviewFiles(), files);
    // Comparing inside EXPECT_TRUE keeps the bytes of a PNG out of the failure message, where
    // EXPECT_EQ would print both sides.
    for (std::size_t i = 0; i < files.size(); ++i)
        EXPECT_TRUE(file("review/" + files[i]) == contents[i]) << files[i] << " changed";
}

// Each room is chosen so that a different write fails first. The page case has no sheet, so no
// image can meet the limit of 100 bytes before the page does. The PNG case fails earlier, when the
// converted bitmap outgrows 200000 bytes.
INSTANTIATE_TEST_SUITE_P(
    Writes, AFullDisk,
    ::testing::Values(FullDisk{"image", "skaner0001.bmp", 20000,
                               "sheetreview: Cannot write review/skaner0001.png: File too large"},
                      FullDisk{"page", "", 100,
                               "sheetreview: Cannot write review/index.html: File too large"},
                      FullDisk{"scratchBitmap", "skaner0001.png", 200000,
                               "sheetreview: Cannot convert skaner0001.png: png2bmp: "}),
    [](const auto& info) { return std::string(info.param.name); });

// A damaged sheet image is a row of its own: unreadable, with its file and the converter's reason.
struct DamagedImage {
    const char* name;
    const char* image;
    // The converter that has to be named as the source of the reason; it depends on the format of
    // the image.
    const char* converter;
};

void PrintTo(const DamagedImage& c, std::ostream* os) {
    *os << c.image << " cut short";
}

class ADamagedImage : public SheetreviewUnderRealUse,
                      public ::testing::WithParamInterface<DamagedImage> {};

TEST_P(ADamagedImage, IsUnreadableWithItsNameAndTheReason) {
    const DamagedImage& c = GetParam();
    // Replaces the count of 1 from SetUp, so that the damaged image is record 2 beside an intact
    // record 1.
    writeFile(work / "lastRecordNumber.txt", "2\n");
    writeSheet("skaner0001.bmp");
    writeSheet(c.image, 2);
    const std::string whole = file(c.image);
    // The file is read whole first and then written back as its first half, so its start is still
    // that of a real image and only the rest is missing.
    writeFile(work / c.image, whole.substr(0, whole.size() / 2));

    const auto result = run();
    // A damaged image is a finding about one sheet, so the run still ends with status 0.
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.err.find("2/2 " + std::string(c.image) + " nieczytelna\n"), std::string::npos)
        << result.err;
    const std::string row = pageRow(file("review/index.html"), 2);
    EXPECT_NE(row.find("data-status=\"unreadable\""), std::string::npos) << row;
    EXPECT_NE(row.find("<td>" + std::string(c.image) + "</td>"), std::string::npos) << row;
    // The position is asserted before use because the next check cuts the text from here to the
    // closing tag. Searching only that part shows that the reason itself names the image, which
    // the table cell would otherwise satisfy.
    const std::size_t reason = row.find("<pre>" + std::string(c.converter) + ": ");
    ASSERT_NE(reason, std::string::npos) << row;
    EXPECT_NE(row.substr(reason, row.find("</pre>", reason) - reason).find(c.image),
              std::string::npos)
        << row;
}

INSTANTIATE_TEST_SUITE_P(Images, ADamagedImage,
                         ::testing::Values(DamagedImage{"tiff", "skaner0002.tif", "tiff2png"},
                                           DamagedImage{"png", "skaner0002.png", "png2bmp"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A huge last record number costs no more than the images present: the numbers without an image
// are one row, and the run stays within a memory bound and two seconds of processor time.
struct HugeNumber {
    const char* name;
    std::string last;
};

void PrintTo(const HugeNumber& c, std::ostream* os) {
    *os << "last record number " << c.last << " with three images";
}

class AHugeLastRecordNumber : public SheetreviewUnderRealUse,
                              public ::testing::WithParamInterface<HugeNumber> {};

// Three images are present whatever the last number is, so the work should not grow with it.
// Memory is bounded by the address space limit, and time by the processor time of the child
// processes.
TEST_P(AHugeLastRecordNumber, IsOneRowForTheNumbersWithoutImages) {
    const HugeNumber& c = GetParam();
    writeFile(work / "lastRecordNumber.txt", c.last + "\n");
    for (const char* name : {"skaner0001.bmp", "skaner0002.bmp", "skaner0003.bmp"})
        writeSheet(name);

    // The figure is a running total over child processes, so the cost of this run is the
    // difference of two readings. Processor time is used because waiting on a busy machine does
    // not add to it.
    const double cpuBefore = testsupport::childrenCpuMilliseconds();
    // Address space for the program with room to spare; a run that does not end is stopped.
    const auto result = testsupport::runProgram(
        "/usr/bin/timeout",
        {"60", "/usr/bin/prlimit", "--as=1000000000", "--", sheetreview, toolDir}, work);
    const double cpuMilliseconds = testsupport::childrenCpuMilliseconds() - cpuBefore;
    // A run stopped by timeout, or one that fails at the memory limit, shows up here as a status
    // other than 0.
    ASSERT_EQ(result.status, 0) << lastLine(result.err);
    const std::string page = file("review/index.html");
    // Three rows for the images and one for the whole span from 4 to the last number.
    EXPECT_EQ(rowCount(page), 4u);
    // The row of the span carries the id of its first number, hence the lookup of record 4. The
    // text holds an en dash, as in "karty 4–100000".
    EXPECT_NE(pageRow(page, 4).find("karty 4\u2013" + c.last + ": brak obrazów"), std::string::npos)
        << pageRow(page, 4);
    // The sheets without an image are the last number less the three present: 99997 for 100000,
    // and 2147483644 for the largest int.
    EXPECT_NE(result.err.find("kart: " + c.last +
                              ", odczytanych: 3, odrzuconych: 0, nieczytelnych: 0, bez obrazu: " +
                              std::to_string(std::stoll(c.last) - 3)),
              std::string::npos)
        << lastLine(result.err);
    EXPECT_LE(cpuMilliseconds, 2000.0);
}

// The largest int is the edge where adding one overflows a 32-bit int, and where a loop running up
// to and including the last number could not end by passing it.
INSTANTIATE_TEST_SUITE_P(Numbers, AHugeLastRecordNumber,
                         ::testing::Values(HugeNumber{"hundredThousand", "100000"},
                                           HugeNumber{"largestInt", "2147483647"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
