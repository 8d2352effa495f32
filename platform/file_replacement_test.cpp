/*
 * Tests file replacement against real files in a temporary directory. Content goes to a hidden,
 * locked temporary file beside the final name and takes that name at the commit; if a step fails
 * or no commit comes, the temporary file goes and the old file stays. Tests hold a FileReplacement
 * themselves where they must look between writing and committing, and otherwise hand a writer to
 * replaceFile or replaceOutputFile. Many compare namesIn with the full list of expected names, so
 * a stray temporary file fails them too. Parameterised suites cover special files at the final
 * name and the form of temporary names.
 */
#include "platform/file_replacement.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "testsupport/case_name.h"
#include "testsupport/files.h"
#include "testsupport/special_files.h"
#include "testsupport/temporary_directory.h"

namespace {

namespace fs = std::filesystem;
using platform::FileReplacement;
using platform::LinkAtName;
using platform::ReplacementError;
using testsupport::namesIn;
using Step = ReplacementError::Step;

class AFileReplacement : public ::testing::Test {
  protected:
    // Must stay declared before target: members are initialised in declaration order, and target's
    // initialiser calls dir.file.
    testsupport::TemporaryDirectory dir;
    std::string target = dir.file("out.txt").string();
};

TEST_F(AFileReplacement, ReplacesTheFileOnlyWhenCommitted) {
    testsupport::writeFile(target, "old");
    {
        // The inner scope destroys the object before the last checks, so they see what commit and
        // destructor leave together.
        FileReplacement file(target);
        file.write("new");
        EXPECT_EQ(testsupport::readFile(target), "old");
        file.commit();
    }
    EXPECT_EQ(testsupport::readFile(target), "new");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"out.txt"});
}

TEST_F(AFileReplacement, WrittenInPartsWithWriteBackStartedOnTheWayKeepsEveryByte) {
    testsupport::writeFile(target, "old");
    std::string expected;
    {
        FileReplacement file(target);
        file.startWriteBack(0, 0);  // nothing written yet
        for (int part = 0; part < 3; ++part) {
            // The parts are 100000, 100001 and 100002 bytes of 'a', 'b' and 'c', so a lost,
            // doubled or misplaced range changes the result.
            const std::string text(100000 + part, static_cast<char>('a' + part));
            // Taken before expected grows, so it is where this part starts: 0, then 100001, then
            // 200003, each earlier part being followed by one separator.
            const auto offset = static_cast<off_t>(expected.size());
            file.write(text);
            expected += text;
            // From another thread, while the next part is written.
            std::thread writeBack([&file, offset, &text] {
                file.startWriteBack(offset, static_cast<off_t>(text.size()));
            });
            file.write("|");
            expected += "|";
            // Joined within the pass because the thread refers to text, which dies at the end of
            // it; destroying a std::thread that is still joinable would also end the process.
            writeBack.join();
        }
        // With 300006 bytes written, this range runs to 304102; asking for more than there is must
        // neither fail nor lengthen the file.
        file.startWriteBack(0, static_cast<off_t>(expected.size()) + 4096);  // beyond the end
        EXPECT_EQ(testsupport::readFile(target), "old");
        file.commit();
    }
    EXPECT_EQ(testsupport::readFile(target), expected);
}

TEST_F(AFileReplacement, LeftUncommittedRemovesItsTemporaryFileAndKeepsTheOldOne) {
    testsupport::writeFile(target, "old");
    {
        FileReplacement file(target);
        file.write("half");
    }
    EXPECT_EQ(testsupport::readFile(target), "old");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"out.txt"});
}

TEST_F(AFileReplacement, MakesItsTemporaryFileBesideTheFinalNameWithAHiddenName) {
    const FileReplacement file(target);
    const fs::path temporary(file.temporaryName());
    EXPECT_EQ(temporary.parent_path(), dir.path());
    EXPECT_TRUE(FileReplacement::isTemporaryNameOf(temporary.filename().string(), target));
}

TEST_F(AFileReplacement, GivesTheFilePermissionsFromTheUmask) {
    // Expected modes are 0644, 0600 and 0664. From the second pass on a file with another mode
    // already stands at the name, so a mode copied from the old file would show.
    for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{002}}) {
        const mode_t before = umask(mask);
        platform::replaceFile(target, [](const std::string&) {});
        // The umask belongs to the whole process, so it is restored before the ASSERT below, which
        // can return early.
        umask(before);
        struct stat status {};
        ASSERT_EQ(stat(target.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask) << "umask " << std::oct << mask;
    }
}

TEST_F(AFileReplacement, LocksItsTemporaryFileWhileItLives) {
    const FileReplacement file(target);
    const int fd = open(file.temporaryName().c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    // A flock lock belongs to one opening of the file, so this second descriptor conflicts with
    // the object's lock even within one process. LOCK_NB makes the call fail at once instead of
    // waiting for a lock that is held until the test ends.
    EXPECT_NE(flock(fd, LOCK_EX | LOCK_NB), 0) << "a live run's file could be swept away";
    close(fd);
}

TEST_F(AFileReplacement, ByDefaultReplacesALinkAtTheNameAndNotWhatItPointsTo) {
    testsupport::writeFile(dir.file("elsewhere"), "kept");
    fs::create_symlink(dir.file("elsewhere"), target);
    platform::replaceFile(target,
                          [](const std::string& path) { testsupport::writeFile(path, "new"); });
    EXPECT_FALSE(fs::is_symlink(target));
    EXPECT_EQ(testsupport::readFile(target), "new");
    EXPECT_EQ(testsupport::readFile(dir.file("elsewhere")), "kept");
}

TEST_F(AFileReplacement, RefusingLinksWritesNothingWhenALinkStandsAtTheName) {
    // The link dangles, since nothing creates "elsewhere". The refusal must therefore come from
    // the link itself, and the listing at the end would show an "elsewhere" written through it.
    fs::create_symlink(dir.file("elsewhere"), target);
    try {
        // FAIL in the writer returns only from the lambda; it records the failure and replaceFile
        // carries on.
        platform::replaceFile(
            target, [](const std::string&) { FAIL() << "written"; }, LinkAtName::refuse);
        FAIL() << "no error";
    } catch (const ReplacementError& e) {
        EXPECT_EQ(e.step(), Step::refused);
        EXPECT_EQ(e.refused(), platform::EntryKind::symbolicLink);
        EXPECT_STREQ(e.what(), ("Cannot write " + target + ": it is a symbolic link").c_str());
    }
    EXPECT_TRUE(fs::is_symlink(target));
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"out.txt"});
}

TEST_F(AFileReplacement, PassesOnTheWritersErrorAndRemovesTheTemporaryFile) {
    testsupport::writeFile(target, "old");
    EXPECT_THROW(platform::replaceFile(target,
                                       [](const std::string& path) {
                                           testsupport::writeFile(path, "half");
                                           // Thrown after the file has content, so the cleanup has
                                           // a half-written file to remove.
                                           throw std::runtime_error("disk full");
                                       }),
                 std::runtime_error);
    EXPECT_EQ(testsupport::readFile(target), "old");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"out.txt"});
}

TEST_F(AFileReplacement, InAMissingDirectoryFailsToCreateWithTheReason) {
    const std::string missing = dir.file("missing/out.txt").string();
    try {
        // The temporary file belongs in the directory of the final name, so a missing directory
        // already shows in the constructor, before anything is written.
        const FileReplacement file(missing);
        FAIL() << "created " << file.temporaryName();
    } catch (const ReplacementError& e) {
        EXPECT_EQ(e.step(), Step::create);
        EXPECT_EQ(e.finalName(), missing);
        EXPECT_EQ(e.reason(), "No such file or directory");
    }
}

// A writer that put a directory at its temporary name: a directory cannot replace a file.
void putADirectoryThere(const std::string& path) {
    // The name has to be freed first, because making a directory does not replace a file that
    // stands there.
    fs::remove(path);
    fs::create_directory(path);
}

TEST_F(AFileReplacement, ThatCannotRenameFailsAtTheRenameAndRemovesItsTemporaryFile) {
    testsupport::writeFile(target, "old");
    try {
        platform::replaceFile(target, putADirectoryThere);
        FAIL() << "renamed a directory over a file";
    } catch (const ReplacementError& e) {
        EXPECT_EQ(e.step(), Step::rename);
        // This is the error rename gives when a directory is to take the place of something that
        // is not one.
        EXPECT_EQ(e.error(), ENOTDIR);
    }
    EXPECT_EQ(testsupport::readFile(target), "old");
    // What stood at the temporary name was a directory by then, so the cleanup has to cope with
    // that as well as with a file.
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"out.txt"});
}

// A run killed while it wrote left its temporary file; a run that is still writing holds a lock
// on its own.
TEST_F(AFileReplacement, SweepRemovesOnlyTheUnlockedTemporaryFilesOfItsName) {
    const std::vector<std::string> leftovers = {".out.txt.Ab12Cd", ".out.txt.000000"};
    // Each misses one condition: five characters instead of six, another final name, no leading
    // dot. The last has a proper temporary name and is spared only for the lock taken below.
    const std::vector<std::string> others = {".out.txt.Ab12C", ".other.txt.Ab12Cd",
                                             "out.txt.Ab12Cd", ".out.txt.Live00"};
    for (const std::string& name : leftovers)
        testsupport::writeFile(dir.file(name), "half");
    for (const std::string& name : others)
        testsupport::writeFile(dir.file(name), "not ours");
    // Kept open across the sweep, since closing the descriptor would release the lock that stands
    // for a live run.
    const int live = open(dir.file(".out.txt.Live00").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(live, 0);
    ASSERT_EQ(flock(live, LOCK_EX), 0);
    // Neither a FIFO (which must not block the sweep) nor a link at a temporary name is taken.
    ASSERT_EQ(mkfifo(dir.file(".out.txt.Fifo00").c_str(), 0600), 0);
    // Points to one of the leftovers, which the sweep removes. The link is left dangling but must
    // still be listed.
    fs::create_symlink(dir.file(".out.txt.Ab12Cd"), dir.file(".out.txt.Link00"));

    platform::removeLeftoverTemporaries(target);
    close(live);
    std::vector<std::string> expected = others;
    expected.insert(expected.end(), {".out.txt.Fifo00", ".out.txt.Link00"});
    // The listing is compared in order, so the expected names are sorted to match. Six of the
    // eight entries remain.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(namesIn(dir.path()), expected);
}

TEST_F(AFileReplacement, ForAnOutputFileSweepsLeftoversAndTellsWhatFailed) {
    testsupport::writeFile(dir.file(".out.txt.Ab12Cd"), "half");
    platform::replaceOutputFile(
        target, [](const std::string& path) { testsupport::writeFile(path, "new"); });
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"out.txt"});

    const std::string missing = dir.file("missing/out.txt").string();
    try {
        // The writer does nothing, as the failure comes before it could matter: no temporary file
        // can be made in a missing directory.
        platform::replaceOutputFile(missing, [](const std::string&) {});
        FAIL() << "created a file in a missing directory";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(e.what(),
                  "cannot create a file beside " + missing + ": No such file or directory");
    }
    testsupport::writeFile(target, "old");
    try {
        platform::replaceOutputFile(target, putADirectoryThere);
        FAIL() << "renamed a directory over a file";
    } catch (const std::runtime_error& e) {
        // Failures to create or rename are reworded for the user with the final name and the
        // system's reason; the refusal below keeps the text that ReplacementError gives it.
        EXPECT_EQ(e.what(), "cannot write " + target + ": Not a directory");
    }
    ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0600), 0);
    try {
        platform::replaceOutputFile(dir.file("fifo").string(), [](const std::string&) {});
        FAIL() << "replaced a FIFO";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(e.what(), "Cannot write " + dir.file("fifo").string() + ": it is a FIFO");
    }
}

// A writer's failure in any of the forms the programs throw, naming the file it was handed.
TEST_F(AFileReplacement, ForAnOutputFileNamesTheFinalFileInAWritersFailure) {
    // Runs one failing writer and returns the message that comes out. It takes any callable, as
    // each lambda has its own type. An exception that is not a std::runtime_error leaves failWith
    // and fails the test, so thrown strings must arrive converted.
    const auto failWith = [&](auto thrown) {
        try {
            platform::replaceOutputFile(target, [&](const std::string& path) { thrown(path); });
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
        // Returned when no exception came, so that the comparison fails with a readable text.
        return std::string("nothing thrown");
    };
    // The name occurs twice, so replacing only the first mention of the temporary name would not
    // pass.
    const std::string expected = "File " + target + " could not be written; " + target;
    EXPECT_EQ(failWith([](const std::string& path) {
                  throw std::runtime_error("File " + path + " could not be written; " + path);
              }),
              expected);
    EXPECT_EQ(failWith([](const std::string& path) {
                  throw std::string("File " + path + " could not be written; " + path);
              }),
              expected);
    // A message that does not mention the temporary file comes through unchanged.
    EXPECT_EQ(failWith([](const std::string&) { throw "a C string"; }), "a C string");
    // std::invalid_argument is a std::logic_error, not a std::runtime_error, and has to arrive
    // with its own type.
    EXPECT_THROW(platform::replaceOutputFile(
                     target, [](const std::string&) { throw std::invalid_argument("kept"); }),
                 std::invalid_argument);
    // Nothing was ever committed, so target does not exist either and the directory is empty.
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{});
}

// Something that is no regular file at the final name.
struct SpecialCase {
    const char* name;
    testsupport::SpecialFile kind;
    // Completes the message "Cannot write <name>: it is ...", so it must match the wording of
    // platform::describe.
    const char* described;
};

// GoogleTest finds this by argument-dependent lookup and shows the name instead of the raw bytes
// of the struct.
void PrintTo(const SpecialCase& c, std::ostream* os) {
    *os << c.name;
}

class ASpecialFileAtTheFinalName : public ::testing::TestWithParam<SpecialCase> {
  protected:
    void SetUp() override {
        // A trial run under another name: skipping in SetUp keeps the test body from starting,
        // which a skip inside a helper could not do.
        if (!testsupport::makeSpecialFile(dir.file("probe"), GetParam().kind))
            GTEST_SKIP() << "cannot make a " << GetParam().name << " here (device nodes need root)";
        // Removed again because expectRefused wants out.bmp to be the only entry.
        fs::remove(dir.file("probe"));
    }

    // Returns void because ASSERT_TRUE needs it; a failure ends this function only, not its
    // caller.
    void make() const { ASSERT_TRUE(testsupport::makeSpecialFile(target, GetParam().kind)); }

    // Expects the replacement to fail at step refused, naming the kind.
    void expectRefused(const std::function<void(const std::string&)>& write, LinkAtName link) {
        try {
            platform::replaceFile(target, write, link);
            FAIL() << "replaced " << GetParam().described;
        } catch (const ReplacementError& e) {
            EXPECT_EQ(e.step(), Step::refused);
            EXPECT_EQ(e.what(), "Cannot write " + target + ": it is " + GetParam().described);
        }
        // Holds only if the special file stands at target by now, made either before the call or
        // by the writer. It also shows that no temporary file is left.
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"out.bmp"});
    }

    testsupport::TemporaryDirectory dir;
    std::string target = dir.file("out.bmp").string();
};

TEST_P(ASpecialFileAtTheFinalName, IsRefusedBeforeAnythingIsWrittenAndLeftUntouched) {
    make();
    const testsupport::EntryIdentity before = testsupport::identityOf(target);
    // The link policy concerns symbolic links alone, so both values must give the same refusal.
    for (const LinkAtName link : {LinkAtName::replace, LinkAtName::refuse})
        expectRefused([](const std::string&) { FAIL() << "written"; }, link);
    EXPECT_EQ(testsupport::identityOf(target), before);
}

// The name is free when the replacement starts, so only a second check at the commit can catch
// this. A bare rename would silently replace a FIFO, socket or device node.
TEST_P(ASpecialFileAtTheFinalName, PutThereDuringTheWriteIsRefusedAtTheCommit) {
    testsupport::EntryIdentity made;
    expectRefused(
        [&](const std::string& path) {
            testsupport::writeFile(path, "new");
            make();
            made = testsupport::identityOf(target);
        },
        LinkAtName::replace);
    // Tells that the writer ran and recorded an entry, so the comparison below is not between two
    // blank values.
    EXPECT_NE(made.type, 0u);
    EXPECT_EQ(testsupport::identityOf(target), made);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ASpecialFileAtTheFinalName,
    ::testing::Values(SpecialCase{"ACharacterDevice", testsupport::SpecialFile::characterDevice,
                                  "a character device"},
                      SpecialCase{"ABlockDevice", testsupport::SpecialFile::blockDevice,
                                  "a block device"},
                      SpecialCase{"AFifo", testsupport::SpecialFile::fifo, "a FIFO"},
                      SpecialCase{"ADirectory", testsupport::SpecialFile::directory, "a directory"},
                      SpecialCase{"ASocket", testsupport::SpecialFile::socket, "a socket"}),
    testsupport::CaseName());

// With links replaced, a link to a device is replaced; the device it points to stays.
TEST_F(AFileReplacement, ReplacesALinkToADeviceAndLeavesTheDevice) {
    const fs::path device = dir.file("null");
    if (!testsupport::makeSpecialFile(device, testsupport::SpecialFile::characterDevice))
        GTEST_SKIP() << "device nodes need root";
    const testsupport::EntryIdentity before = testsupport::identityOf(device);
    fs::create_symlink(device, target);
    platform::replaceFile(target,
                          [](const std::string& path) { testsupport::writeFile(path, "new"); });
    EXPECT_EQ(testsupport::readFile(target), "new");
    EXPECT_EQ(testsupport::identityOf(device), before);
}

struct NameCase {
    const char* name;
    const char* file;
    // The answer expected from isTemporaryNameOf.
    bool temporary;
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.file;
}

class ATemporaryName : public ::testing::TestWithParam<NameCase> {};

TEST_P(ATemporaryName, IsTheHiddenFinalNameWithSixLettersOrDigits) {
    // The final name has a directory and the candidate has none: only the last component counts.
    EXPECT_EQ(FileReplacement::isTemporaryNameOf(GetParam().file, "dir/out.png"),
              GetParam().temporary);
}

// Every refused name differs from the accepted first one in a single respect, so each case tests
// one condition.
INSTANTIATE_TEST_SUITE_P(Names, ATemporaryName,
                         ::testing::Values(NameCase{"SixLettersAndDigits", ".out.png.a1B2c3", true},
                                           NameCase{"FiveCharacters", ".out.png.a1B2c", false},
                                           NameCase{"SevenCharacters", ".out.png.a1B2c3d", false},
                                           NameCase{"APunctuationMark", ".out.png.a1B-c3", false},
                                           NameCase{"AnotherFile", ".other.png.a1B2c3", false},
                                           NameCase{"NotHidden", "out.png.a1B2c3", false}),
                         testsupport::CaseName());

}  // namespace
