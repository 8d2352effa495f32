// A file committed as a new file: never over anything that stands at its name.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/file_replacement.h"
#include "testsupport/case_name.h"
#include "testsupport/files.h"
#include "testsupport/special_files.h"
#include "testsupport/temporary_directory.h"

namespace {

namespace fs = std::filesystem;
using platform::FileReplacement;
using platform::ReplacementError;
using testsupport::namesIn;

// The final name is given only at commitAsNew. The constructor gets a family name, which decides
// the directory and the stem of the temporary file and is itself never created.
class ANewFile : public ::testing::Test {
  protected:
    testsupport::TemporaryDirectory dir;
    // The name its temporary files are made from, as for a file whose final name is not known.
    std::string family = dir.file("pages").string();
};

TEST_F(ANewFile, TakesAFreeNameAndLeavesNoTemporaryFile) {
    FileReplacement file(family);
    file.write("page");
    EXPECT_TRUE(file.commitAsNew(dir.file("skaner0001.png").string()));
    EXPECT_EQ(testsupport::readFile(dir.file("skaner0001.png")), "page");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"skaner0001.png"});
}

// Whatever stands at the name stays; the file waits for the next name.
struct TakenCase {
    const char* name;
    // Puts an entry at the path and returns whether it could; false skips the test, as for device
    // nodes without root.
    std::function<bool(const fs::path&)> take;
};

// Lets GoogleTest print the case by name, as a std::function has no useful printed form.
void PrintTo(const TakenCase& c, std::ostream* os) {
    *os << c.name;
}

class ANewFileAtATakenName : public ::testing::TestWithParam<TakenCase> {
  protected:
    testsupport::TemporaryDirectory dir;
};

TEST_P(ANewFileAtATakenName, IsRefusedWithNothingChangedAndTakesTheNextName) {
    const fs::path taken = dir.file("skaner0001.png");
    if (!GetParam().take(taken))
        GTEST_SKIP() << "cannot make a " << GetParam().name << " here (device nodes need root)";
    const testsupport::EntryIdentity before = testsupport::identityOf(taken);
    FileReplacement file(dir.file("pages").string());
    file.write("page");
    // A taken name is an ordinary answer, false, and not an exception, so a caller can go on to
    // the next number.
    EXPECT_FALSE(file.commitAsNew(taken.string()));
    EXPECT_EQ(testsupport::identityOf(taken), before);
    // The temporary file outlives the refusal, which lets the next commitAsNew use the same
    // content without writing it again.
    EXPECT_TRUE(fs::exists(file.temporaryName()));
    EXPECT_TRUE(file.commitAsNew(dir.file("skaner0002.png").string()));
    EXPECT_EQ(testsupport::readFile(dir.file("skaner0002.png")), "page");
    // The outer parentheses keep the macro from splitting its argument at the comma between the
    // braces.
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"skaner0001.png", "skaner0002.png"}));
}

bool special(const fs::path& path, testsupport::SpecialFile kind) {
    return testsupport::makeSpecialFile(path, kind);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ANewFileAtATakenName,
    ::testing::Values(TakenCase{"ARegularFile",
                                [](const fs::path& path) {
                                    testsupport::writeFile(path, "earlier sheet");
                                    return true;
                                }},
                      TakenCase{"ADanglingLink",
                                [](const fs::path& path) {
                                    // A check that followed links would find nothing here and take
                                    // the name for free.
                                    fs::create_symlink(path.parent_path() / "absent", path);
                                    return true;
                                }},
                      TakenCase{"AFifo",
                                [](const fs::path& path) {
                                    return special(path, testsupport::SpecialFile::fifo);
                                }},
                      TakenCase{"ACharacterDevice",
                                [](const fs::path& path) {
                                    return special(path, testsupport::SpecialFile::characterDevice);
                                }},
                      TakenCase{"ADirectory",
                                [](const fs::path& path) {
                                    return special(path, testsupport::SpecialFile::directory);
                                }}),
    testsupport::CaseName());

// Two runs that chose the same number: one gets it, the other moves on.
TEST_F(ANewFile, OfTwoWritersForOneNameOnlyTheFirstGetsIt) {
    // Both are alive at once with the same family name, so their temporary files must get
    // different names.
    FileReplacement first(family);
    FileReplacement second(family);
    first.write("first");
    second.write("second");
    const std::string name = dir.file("skaner0001.png").string();
    EXPECT_TRUE(first.commitAsNew(name));
    // The second finds the first one's finished file at the name and must leave it alone; the
    // content read below shows whether it did.
    EXPECT_FALSE(second.commitAsNew(name));
    EXPECT_EQ(testsupport::readFile(name), "first");
}

TEST_F(ANewFile, InAMissingDirectoryFailsAtTheRenameWithTheReason) {
    FileReplacement file(family);
    const std::string name = dir.file("missing/skaner0001.png").string();
    try {
        // The temporary file lies in the existing directory of the family name, so construction
        // succeeds and the missing directory shows only now. The step is therefore rename, not
        // create, and finalName is the name passed here, not the family.
        file.commitAsNew(name);
        FAIL() << "committed into a missing directory";
    } catch (const ReplacementError& e) {
        EXPECT_EQ(e.step(), ReplacementError::Step::rename);
        EXPECT_EQ(e.finalName(), name);
        EXPECT_EQ(e.reason(), "No such file or directory");
    }
}

// A killed run's temporary file of the family is swept, as any other.
TEST_F(ANewFile, LeftByAKilledRunIsSweptByTheFamilyName) {
    testsupport::writeFile(dir.file(".pages.Ab12Cd"), "half a page");
    {
        // Created before the sweep so that a leftover and a live temporary file of one family
        // stand side by side; the lock on the live one is what spares it.
        const FileReplacement live(family);
        platform::removeLeftoverTemporaries(family);
        EXPECT_EQ(namesIn(dir.path()),
                  std::vector<std::string>{fs::path(live.temporaryName()).filename().string()});
    }
    // The live object has gone with its scope and, never committed, took its own temporary file
    // with it.
    EXPECT_TRUE(namesIn(dir.path()).empty());
}

}  // namespace
