/*
 * Checks, kind by kind, which entries standing at an output name keep that name from being used.
 * Each case carries a function that puts its entry in place; the one parameterised test runs it in
 * a fresh directory, then asks for the entry's kind and for the verdict under both link policies.
 * A refusal is reported as the kind found and an accepted name as no value, so two flags per case
 * are enough.
 */
#include "platform/output_name.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "testsupport/case_name.h"
#include "testsupport/files.h"
#include "testsupport/special_files.h"
#include "testsupport/temporary_directory.h"

namespace {

namespace fs = std::filesystem;
using platform::EntryKind;
using platform::LinkAtName;
using testsupport::SpecialFile;

// Makes what stands at the name; false when the system does not allow it.
using Maker = std::function<bool(const testsupport::TemporaryDirectory&, const fs::path&)>;

Maker special(SpecialFile kind) {
    return [kind](const auto&, const fs::path& name) {
        return testsupport::makeSpecialFile(name, kind);
    };
}

// The optional kind concerns the target, not the link. With one, that special file is made first;
// without one nothing is made at the target, and the link alone is the entry under test.
Maker linkTo(const char* target, std::optional<SpecialFile> kind = std::nullopt) {
    // The target is captured as a bare pointer, so it must outlive the maker; the string literals
    // passed below do.
    return [target, kind](const testsupport::TemporaryDirectory& dir, const fs::path& name) {
        if (kind && !testsupport::makeSpecialFile(dir.file(target), *kind))
            return false;
        fs::create_symlink(dir.file(target), name);
        return true;
    };
}

struct NameCase {
    const char* name;
    Maker make;
    EntryKind kind;  // as lstat sees it
    bool refusedWhenLinksAreReplaced;
    bool refusedWhenLinksAreRefused;
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}

class AnOutputName : public ::testing::TestWithParam<NameCase> {
  protected:
    // Declared before the name, whose initialiser asks it for a path.
    testsupport::TemporaryDirectory dir;
    std::string name = dir.file("out.bmp").string();
};

TEST_P(AnOutputName, IsRefusedOnlyForWhatMayNotBeReplaced) {
    const NameCase& c = GetParam();
    // Making the entry must come first, since everything below looks at what stands at the name.
    if (!c.make(dir, name))
        GTEST_SKIP() << "the system does not let this test make a " << c.name << " (not root?)";
    EXPECT_EQ(platform::entryKindAt(name), c.kind);
    // Turns a case's flag into the expected result: for AFifo true gives the kind fifo, while for
    // ALinkToAFile the flag for replaced links is false and gives no value.
    const auto expected = [&](bool refused) {
        return refused ? std::optional<EntryKind>(c.kind) : std::nullopt;
    };
    EXPECT_EQ(platform::refusedOutputName(name, LinkAtName::replace),
              expected(c.refusedWhenLinksAreReplaced));
    EXPECT_EQ(platform::refusedOutputName(name, LinkAtName::refuse),
              expected(c.refusedWhenLinksAreRefused));
}

INSTANTIATE_TEST_SUITE_P(
    Entries, AnOutputName,
    ::testing::Values(
        NameCase{"Nothing", [](const auto&, const fs::path&) { return true; }, EntryKind::nothing,
                 false, false},
        NameCase{"ARegularFile",
                 [](const auto&, const fs::path& name) {
                     testsupport::writeFile(name, "old");
                     return true;
                 },
                 EntryKind::regularFile, false, false},
        NameCase{"ALinkToAFile", linkTo("target"), EntryKind::symbolicLink, false, true},
        NameCase{"ALinkToADevice", linkTo("null", SpecialFile::characterDevice),
                 EntryKind::symbolicLink, false, true},
        NameCase{"ACharacterDevice", special(SpecialFile::characterDevice),
                 EntryKind::characterDevice, true, true},
        NameCase{"ABlockDevice", special(SpecialFile::blockDevice), EntryKind::blockDevice, true,
                 true},
        NameCase{"AFifo", special(SpecialFile::fifo), EntryKind::fifo, true, true},
        NameCase{"ADirectory", special(SpecialFile::directory), EntryKind::directory, true, true},
        NameCase{"ASocket", special(SpecialFile::socket), EntryKind::socket, true, true}),
    testsupport::CaseName());

}  // namespace
