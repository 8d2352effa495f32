// sheetimport run as a program on batches made by independent tools (img2pdf, tiffcp, pikepdf),
// the stored pages checked with PIL and read by sheetread.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/program_start.h"
#include "recognisers/common/directory_lock.h"
#include "sheetnormalise/test_support/scanned_pictures.h"
#include "testsupport/case_name.h"
#include "testsupport/files.h"
#include "testsupport/program_run.h"
#include "testsupport/special_files.h"
#include "testsupport/temporary_directory.h"
#include "tools/sheetgen/image_writers.h"
#include "tools/sheetgen/sheet_drawing.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ProgramResult;
using testsupport::readFile;
using testsupport::runProgram;
using testsupport::writeFile;

const std::string toolDir = TOOL_DIR;
const std::string python = "/usr/bin/python3";

// Each sheet of a batch: its G4 TIFF (300 dpi, as sheetgen writes it) and the result it must give.
struct Sheet {
    fs::path tiff;
    std::string result;
};

ProgramResult mustRun(const std::string& program, const std::vector<std::string>& args) {
    const ProgramResult run = runProgram(program, args);
    EXPECT_EQ(run.status, 0) << program << ": " << run.err;
    return run;
}

// Runs a Python text with the arguments; its standard output.
std::string runPython(const std::string& text, std::vector<std::string> args) {
    args.insert(args.begin(), {"-c", text});
    return mustRun(python, args).out;
}

// What an independent decoder sees in the picture: mode, size and a digest of the pixels,
// black and white as PIL's 1-bit mode holds them.
std::string pictureSummary(const fs::path& file) {
    return runPython(
        "import sys, hashlib\n"
        "from PIL import Image\n"
        "im = Image.open(sys.argv[1])\n"
        "print(im.mode, im.size, hashlib.sha1(im.convert('1').tobytes()).hexdigest())\n",
        {file.string()});
}

class SheetimportRun : public testing::Test {
  public:
    // The sheets as one file of a scanner: a PDF made by img2pdf, a TIFF made by tiffcp.
    fs::path pdfOf(const std::vector<Sheet>& sheets) const {
        std::vector<std::string> args = {"-o", (inputs / "batch.pdf").string()};
        for (const std::string& p : pathsOf(sheets))
            args.push_back(p);
        mustRun("/usr/bin/img2pdf", args);
        return inputs / "batch.pdf";
    }

    fs::path multiPageTiffOf(const std::vector<Sheet>& sheets) const {
        std::vector<std::string> args = pathsOf(sheets);
        args.push_back((inputs / "batch.tif").string());
        mustRun("/usr/bin/tiffcp", args);
        return inputs / "batch.tif";
    }

  protected:
    void SetUp() override {
        sheetgen::writeBmp(sheetgen::drawTemplate(), (dir / "wzorzec.bmp").string());
        fs::create_directory(inputs);
    }

    std::vector<Sheet> drawSheets(int count, unsigned seed) const {
        std::mt19937 rng(seed);
        std::vector<Sheet> sheets;
        for (int k = 0; k < count; ++k) {
            const sheetgen::SheetContent content = sheetgen::SheetContent::random(rng);
            const fs::path tiff =
                inputs / ("sheet" + std::to_string(seed) + "_" + std::to_string(k + 1) + ".tif");
            sheetgen::writeTiff(sheetgen::drawSheet(content, sheetgen::Distortion::random(rng)),
                                tiff.string());
            sheets.push_back({tiff, sheetgen::expectedResult(content)});
        }
        return sheets;
    }

    static std::vector<std::string> pathsOf(const std::vector<Sheet>& sheets) {
        std::vector<std::string> paths;
        for (const Sheet& s : sheets)
            paths.push_back(s.tiff.string());
        return paths;
    }

    ProgramResult sheetimport(const std::vector<std::string>& files) const {
        return runProgram(toolDir + "/sheetimport", files, dir);
    }

    // sheetread's records by image name.
    std::map<std::string, std::string> recordsOfSheetread() const {
        const ProgramResult read = runProgram(toolDir + "/sheetread", {toolDir}, dir);
        EXPECT_EQ(read.status, 0) << read.out;
        std::map<std::string, std::string> records;
        std::istringstream lines(readFile(dir / "records.txt"));
        for (std::string line; std::getline(lines, line);) {
            const auto first = line.find(';');
            const auto second = line.find(';', first + 1);
            records[line.substr(0, first)] = line.substr(second + 1);
        }
        return records;
    }

    const testsupport::TemporaryDirectory work;
    const fs::path dir = work.path();
    const fs::path inputs = dir / "inputs";
};

struct Batch {
    const char* name;
    fs::path (SheetimportRun::*make)(const std::vector<Sheet>&) const;
};

void PrintTo(const Batch& b, std::ostream* os) {
    *os << b.name;
}

class SheetimportBatch : public SheetimportRun, public testing::WithParamInterface<Batch> {};

// Numbers 2 and 4 carry images already and the state file says 1: the pages become 3, 5 and
// 6, the images already there stay as they were, and sheetread reads every page right.
TEST_P(SheetimportBatch, TakesTheNextFreeNumbersAndOverwritesNothing) {
    const std::vector<Sheet> sheets = drawSheets(3, 21);
    const fs::path batch = (this->*GetParam().make)(sheets);
    writeFile(dir / "lastRecordNumber.txt", "1\n");
    const std::vector<Sheet> there = drawSheets(2, 20);
    fs::copy_file(there[0].tiff, dir / "skaner0004.tif");
    mustRun(python,
            {"-c", "import sys\nfrom PIL import Image\nImage.open(sys.argv[1]).save(sys.argv[2])\n",
             there[1].tiff.string(), (dir / "skaner0002.png").string()});
    const std::string png = readFile(dir / "skaner0002.png");
    const std::string tiff = readFile(dir / "skaner0004.tif");

    const ProgramResult run = sheetimport({batch.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Stored 3 pages as skaner0003.png to skaner0006.png.\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(readFile(dir / "lastRecordNumber.txt"), "6\n");
    EXPECT_EQ(readFile(dir / "skaner0002.png"), png);
    EXPECT_EQ(readFile(dir / "skaner0004.tif"), tiff);
    const std::vector<std::string> stored = {"skaner0003.png", "skaner0005.png", "skaner0006.png"};
    for (std::size_t k = 0; k < stored.size(); ++k)
        EXPECT_EQ(pictureSummary(dir / stored[k]), pictureSummary(sheets[k].tiff)) << stored[k];
    EXPECT_FALSE(fs::exists(dir / "skaner0007.png"));

    const std::map<std::string, std::string> records = recordsOfSheetread();
    ASSERT_EQ(records.size(), 5u);
    for (std::size_t k = 0; k < stored.size(); ++k)
        EXPECT_EQ(records.at(stored[k]), sheets[k].result) << stored[k];
}

INSTANTIATE_TEST_SUITE_P(Batches, SheetimportBatch,
                         testing::Values(Batch{"PdfFromImg2pdf", &SheetimportRun::pdfOf},
                                         Batch{"MultiPageTiffFromTiffcp",
                                               &SheetimportRun::multiPageTiffOf}),
                         testsupport::CaseName());

struct Damage {
    const char* name;
    fs::path (SheetimportRun::*make)(const std::vector<Sheet>&) const;
    std::string script;  // damages the second page of the file argv[1] in place
};

void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.name;
}

class SheetimportDamage : public SheetimportRun, public testing::WithParamInterface<Damage> {};

// The import stops at the damaged second page: the first stays stored and numbered, the third
// is not taken, and the message names the file and the page.
TEST_P(SheetimportDamage, StopsAtTheDamagedPageKeepingTheEarlierOnes) {
    const std::vector<Sheet> sheets = drawSheets(3, 22);
    const fs::path batch = (this->*GetParam().make)(sheets);
    runPython(GetParam().script, {batch.string()});

    const ProgramResult run = sheetimport({batch.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "Stored 1 page as skaner0001.png.\nNot imported: " + batch.string() +
                           " (pages 2 to 3).\n");
    EXPECT_EQ(run.err.rfind("sheetimport: cannot read " + batch.string() + ", page 2: ", 0), 0u)
        << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(readFile(dir / "lastRecordNumber.txt"), "1\n");
    EXPECT_EQ(pictureSummary(dir / "skaner0001.png"), pictureSummary(sheets[0].tiff));
    EXPECT_FALSE(fs::exists(dir / "skaner0002.png"));
}

// Zeros in the middle of the second page's coded data break its CCITT G4 code.
const std::string damagePdf =
    "import sys, pikepdf\n"
    "pdf = pikepdf.open(sys.argv[1], allow_overwriting_input=True)\n"
    "image = list(pdf.pages[1].images.values())[0]\n"
    "data = bytearray(image.read_raw_bytes())\n"
    "data[len(data) // 3:len(data) // 3 + 64] = bytes(64)\n"
    "image.write(bytes(data), filter=image.Filter, decode_parms=image.DecodeParms)\n"
    "pdf.save(sys.argv[1])\n";

// The entries of the second page's directory in the TIFF file argv[1]: `data`, the byte order `e`
// and `entry(tag)`, the offset of an entry.
const std::string tiffSecondPage =
    "import sys, struct\n"
    "f = open(sys.argv[1], 'r+b')\n"
    "data = f.read()\n"
    "e = '<' if data[:2] == b'II' else '>'\n"
    "def entries(ifd):\n"
    "    return struct.unpack(e + 'H', data[ifd:ifd + 2])[0]\n"
    "first = struct.unpack(e + 'I', data[4:8])[0]\n"
    "after = first + 2 + 12 * entries(first)\n"
    "second = struct.unpack(e + 'I', data[after:after + 4])[0]\n"
    "def entry(tag):\n"
    "    for k in range(entries(second)):\n"
    "        at = second + 2 + 12 * k\n"
    "        if struct.unpack(e + 'H', data[at:at + 2])[0] == tag:\n"
    "            return at\n"
    "def value(tag):\n"
    "    return struct.unpack(e + 'I', data[entry(tag) + 8:entry(tag) + 12])[0]\n";

// The second page's strip is moved beyond the end of the file.
const std::string damageTiff = tiffSecondPage +
                               "f.seek(entry(273) + 8)\n"
                               "f.write(struct.pack(e + 'I', len(data) + 4096))\n";

// Zeros in the middle of the second page's G4 code: libtiff decodes on, with a warning only.
const std::string zeroTiffCode = tiffSecondPage +
                                 "f.seek(value(273) + value(279) // 3)\n"
                                 "f.write(bytes(64))\n";

// The second page's strip said to end halfway: libtiff only warns of the early end.
const std::string cutTiffStrip = tiffSecondPage +
                                 "f.seek(entry(279) + 8)\n"
                                 "f.write(struct.pack(e + 'I', value(279) // 2))\n";

INSTANTIATE_TEST_SUITE_P(
    Damages, SheetimportDamage,
    testing::Values(
        Damage{"PdfPageWithBrokenCode", &SheetimportRun::pdfOf, damagePdf},
        Damage{"TiffPageWithBrokenCode", &SheetimportRun::multiPageTiffOf, damageTiff},
        Damage{"TiffPageWithZerosInItsCode", &SheetimportRun::multiPageTiffOf, zeroTiffCode},
        Damage{"TiffPageWithItsStripCutShort", &SheetimportRun::multiPageTiffOf, cutTiffStrip}),
    testsupport::CaseName());

// Files and pages after a failure are named in the summary, so that nothing goes missing unseen.
TEST_F(SheetimportRun, EveryFileFromTheFailedPageOnIsNamedAsNotImported) {
    const std::vector<Sheet> sheets = drawSheets(3, 26);
    const fs::path damaged = pdfOf(sheets);
    runPython(damagePdf, {damaged.string()});
    const fs::path png = inputs / "last.png";
    runPython("import sys\nfrom PIL import Image\nImage.open(sys.argv[1]).save(sys.argv[2])\n",
              {sheets[2].tiff.string(), png.string()});
    const ProgramResult run =
        sheetimport({sheets[0].tiff.string(), damaged.string(), png.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "Stored 2 pages as skaner0001.png to skaner0002.png.\nNot imported: " +
                           damaged.string() + " (pages 2 to 3), " + png.string() + ".\n");
}

// What a terminal shows of sheetimport's output and errors together, its line ends as "\r\n".
const char* const onATerminal =
    "import os, pty, sys\n"
    "pid, fd = pty.fork()\n"
    "if pid == 0:\n"
    "    os.execv(sys.argv[1], sys.argv[1:])\n"
    "shown = b''\n"
    "while True:\n"
    "    try:\n"
    "        data = os.read(fd, 65536)\n"
    "    except OSError:\n"
    "        break\n"
    "    if not data:\n"
    "        break\n"
    "    shown += data\n"
    "status = os.waitpid(pid, 0)[1]\n"
    "sys.stdout.buffer.write(shown)\n"
    "sys.exit(os.waitstatus_to_exitcode(status))\n";

// On a terminal the progress line is ended before an error, and the summary ends with the next
// step: sheetread with the tool directory.
TEST_F(SheetimportRun, OnATerminalErrorsStartALineAndTheSummaryEndsWithTheNextStep) {
    const std::vector<Sheet> sheets = drawSheets(3, 27);
    const fs::path damaged = pdfOf(sheets);
    runPython(damagePdf, {damaged.string()});
    const std::string tools = fs::canonical(toolDir).string();
    const auto shown = [&](const std::string& file) {
        return runProgram(python, {"-c", onATerminal, toolDir + "/sheetimport", file}, dir).out;
    };
    const std::string failed = shown(damaged.string());
    EXPECT_NE(failed.find("stored as skaner0001.png\x1b[K\r\nsheetimport: cannot read " +
                          damaged.string() + ", page 2: "),
              std::string::npos)
        << failed;
    const std::string next =
        "Next: repair or scan again what was not imported, import it, then "
        "run sheetread " +
        tools + "\r\n";
    EXPECT_TRUE(failed.ends_with(next)) << failed;
    const std::string stored = shown(sheets[0].tiff.string());
    EXPECT_TRUE(
        stored.ends_with("Stored 1 page as skaner0002.png.\r\nNext: sheetread " + tools + "\r\n"))
        << stored;
}

// After `--` every argument is a file, one that starts with "-" too; before it such an
// argument is an option, and one that does not exist is refused with the usage.
TEST_F(SheetimportRun, DoubleDashEndsTheOptions) {
    const std::vector<Sheet> sheets = drawSheets(1, 28);
    fs::copy_file(sheets[0].tiff, dir / "-first.tif");
    const ProgramResult refused = sheetimport({"-first.tif"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err.rfind("sheetimport: unknown option -first.tif\nUsage: sheetimport", 0),
              0u)
        << refused.err;
    EXPECT_FALSE(fs::exists(dir / "skaner0001.png"));
    const ProgramResult stored = sheetimport({"--", "-first.tif"});
    EXPECT_EQ(stored.status, 0) << stored.err;
    EXPECT_EQ(stored.out, "Stored 1 page as skaner0001.png.\n");
    EXPECT_EQ(pictureSummary(dir / "skaner0001.png"), pictureSummary(sheets[0].tiff));
}

// While a run holds the directory (sheetimport, sheetread or sheetscan), a second import is
// refused at once and changes nothing.
TEST_F(SheetimportRun, SecondImportInTheDirectoryIsRefused) {
    const std::vector<Sheet> sheets = drawSheets(1, 23);
    writeFile(dir / "lastRecordNumber.txt", "7\n");
    const fs::path previous = fs::current_path();
    fs::current_path(dir);
    const recognisers::DirectoryLock firstRun;
    fs::current_path(previous);

    const ProgramResult run = sheetimport({sheets[0].tiff.string()});
    EXPECT_EQ(run.status, 4);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "sheetimport: Another recogniser run is working in this directory; nothing was "
              "done\n");
    EXPECT_EQ(readFile(dir / "lastRecordNumber.txt"), "7\n");
    EXPECT_FALSE(fs::exists(dir / "skaner0008.png"));
}

TEST_F(SheetimportRun, PicturesOfEveryKindFollowInTheOrderGiven) {
    const std::vector<Sheet> sheets = drawSheets(2, 24);
    const fs::path png = inputs / "first.png";
    runPython(
        "import sys\nfrom PIL import Image\nImage.open(sys.argv[1]).save(sys.argv[2], dpi=(300, "
        "300))\n",
        {sheets[0].tiff.string(), png.string()});
    const ProgramResult run = sheetimport({png.string(), sheets[1].tiff.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Stored 2 pages as skaner0001.png to skaner0002.png.\n");
    EXPECT_EQ(pictureSummary(dir / "skaner0001.png"), pictureSummary(sheets[0].tiff));
    EXPECT_EQ(pictureSummary(dir / "skaner0002.png"), pictureSummary(sheets[1].tiff));
}

// A scanner's PDF of JPEG pages, one grey and one colour, as scanned_pictures.py scans them
// (tinted paper, ink colours, blur, noise), put together by img2pdf. Each page is normalised and
// reads right.
TEST_F(SheetimportRun, GreyAndColourJpegPagesOfAPdfReadAsTheirSheets) {
    const std::vector<Sheet> sheets = drawSheets(2, 25);
    const fs::path grey = inputs / "grey.jpg";
    const fs::path colour = inputs / "colour.jpg";
    runScannedPictures({"scan", "greyjpeg300", "25", sheets[0].tiff.string(), grey.string()});
    runScannedPictures({"scan", "colourjpeg300", "25", sheets[1].tiff.string(), colour.string()});
    const fs::path pdf = inputs / "scans.pdf";
    mustRun("/usr/bin/img2pdf", {"-o", pdf.string(), grey.string(), colour.string()});
    const ProgramResult run = sheetimport({pdf.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Stored 2 pages as skaner0001.png to skaner0002.png.\n");
    for (const char* png : {"skaner0001.png", "skaner0002.png"})
        EXPECT_EQ(pictureSummary(dir / png).substr(0, 15), "1 (2480, 3508) ") << png;
    const std::map<std::string, std::string> records = recordsOfSheetread();
    EXPECT_EQ(records.at("skaner0001.png"), sheets[0].result);
    EXPECT_EQ(records.at("skaner0002.png"), sheets[1].result);
}

TEST_F(SheetimportRun, FileThatIsNoPictureIsNamedAndNothingIsStored) {
    writeFile(inputs / "notes.txt", "not a picture");
    const ProgramResult run = sheetimport({(inputs / "notes.txt").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "No page was stored.\nNot imported: " + (inputs / "notes.txt").string() + ".\n");
    EXPECT_EQ(run.err.rfind("sheetimport: cannot read " + (inputs / "notes.txt").string(), 0), 0u)
        << run.err;
    EXPECT_FALSE(fs::exists(dir / "lastRecordNumber.txt"));
}

// The reason follows the name once: "cannot read X: cannot read X: ..." said it twice.
TEST_F(SheetimportRun, FileThatCannotBeOpenedIsNamedOnceWithTheReason) {
    const fs::path absent = inputs / "absent.pdf";
    const fs::path directory = inputs / "folder.tif";
    fs::create_directory(directory);
    for (const auto& [file, reason] : {std::pair{absent, "No such file or directory"},
                                       std::pair{directory, "not a regular file"}}) {
        const ProgramResult run = sheetimport({file.string()});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "sheetimport: cannot read " + file.string() + ": " + reason + "\n");
    }
}

// The temporary files of the pages being stored.
std::vector<std::string> pageTemporariesIn(const fs::path& dir) {
    std::vector<std::string> found;
    for (const std::string& name : testsupport::namesIn(dir))
        if (name.starts_with(".sheetimport."))
            found.push_back(name);
    return found;
}

// Starts sheetimport on the files in `dir` and kills it (SIGKILL) as soon as it has created the
// temporary file of its `page`-th page.
void killWhileStoringPage(const fs::path& dir, const std::vector<std::string>& files, int page) {
    const int watch = inotify_init1(IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, dir.c_str(), IN_CREATE), 0);
    std::vector<std::string> args = {"-C", dir.string(), toolDir + "/sheetimport"};
    args.insert(args.end(), files.begin(), files.end());
    const platform::ProgramRun run = platform::startProgram("/usr/bin/env", args, {.wait = false});
    alignas(inotify_event) char events[4096];
    for (int created = 0; created < page;) {
        const ssize_t got = read(watch, events, sizeof events);
        ASSERT_GT(got, 0);
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            if (event->len > 0 && std::string(event->name).starts_with(".sheetimport."))
                ++created;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    kill(run.pid, SIGKILL);
    EXPECT_EQ(platform::waitForProgram(run.pid), -1);
    close(watch);
}

std::string pngOf(int number) {
    std::string digits = std::to_string(number);
    return "skaner" + std::string(4 - std::min<std::size_t>(4, digits.size()), '0') + digits +
           ".png";
}

// A run killed while it stores a page leaves its temporary file; the next run removes it and
// numbers on after the pages stored before the kill.
TEST_F(SheetimportRun, LeavesNothingAfterAKillThatTheNextRunDoesNotRemove) {
    const fs::path sheet = drawSheets(1, 23)[0].tiff;
    const std::vector<std::string> files(4, sheet.string());
    for (const int page : {1, 3}) {
        // A kill that comes only after the page got its name leaves nothing to show: again.
        for (int attempt = 0; attempt < 5 && pageTemporariesIn(dir).empty(); ++attempt)
            killWhileStoringPage(dir, files, page);
        ASSERT_EQ(pageTemporariesIn(dir).size(), 1u) << "no kill came while a page was written";
        const std::string state = readFile(dir / "lastRecordNumber.txt");
        const int stored = state.empty() ? 0 : std::stoi(state);

        const ProgramResult next = sheetimport({sheet.string()});
        EXPECT_EQ(next.status, 0) << next.err;
        EXPECT_EQ(next.out, "Stored 1 page as " + pngOf(stored + 1) + ".\n");
        EXPECT_EQ(pageTemporariesIn(dir), std::vector<std::string>{});
        EXPECT_EQ(pictureSummary(dir / pngOf(stored + 1)), pictureSummary(sheet));
    }
}

// Whatever takes a page's name (a device node, a FIFO, a link to nothing) is left as it was:
// the page takes the next free number.
TEST_F(SheetimportRun, PassesOverNamesTakenByWhatIsNoSheetAndLeavesThemUntouched) {
    const fs::path sheet = drawSheets(1, 24)[0].tiff;
    if (!testsupport::makeSpecialFile(dir / "skaner0001.png",
                                      testsupport::SpecialFile::characterDevice))
        GTEST_SKIP() << "device nodes need root";
    ASSERT_TRUE(
        testsupport::makeSpecialFile(dir / "skaner0002.png", testsupport::SpecialFile::fifo));
    fs::create_symlink(dir / "absent.png", dir / "skaner0003.png");
    const auto identities = [this] {
        std::vector<testsupport::EntryIdentity> found;
        for (const char* name : {"skaner0001.png", "skaner0002.png", "skaner0003.png"})
            found.push_back(testsupport::identityOf(dir / name));
        return found;
    };
    const std::vector<testsupport::EntryIdentity> before = identities();

    const ProgramResult run = sheetimport({sheet.string(), sheet.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Stored 2 pages as skaner0004.png to skaner0005.png.\n");
    EXPECT_EQ(identities(), before);
    EXPECT_FALSE(fs::exists(dir / "absent.png"));
}

}  // namespace
