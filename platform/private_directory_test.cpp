/*
 * Checks real directories in the system's temporary directory: their names and mode, their removal
 * at the end of a scope, and the error when none can be made.
 */
#include "platform/private_directory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "platform/system_error.h"
#include "testsupport/files.h"

namespace {

namespace fs = std::filesystem;

TEST(PrivateDirectory, IsAFreshDirectoryOnlyItsUserMayUse) {
    const platform::PrivateDirectory first("platform-test");
    // The same prefix while the first still exists, so only the filled-in letters can keep the two
    // apart.
    const platform::PrivateDirectory second("platform-test");
    EXPECT_NE(first.path(), second.path());
    EXPECT_EQ(first.path().parent_path(), fs::temp_directory_path());
    EXPECT_TRUE(first.path().filename().string().starts_with("platform-test-"));
    struct stat status {};
    ASSERT_EQ(stat(first.path().c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    // The mask drops the file type bits, leaving the permissions.
    EXPECT_EQ(status.st_mode & 0777, 0700);
}

TEST(PrivateDirectory, IsRemovedWithAllItHolds) {
    fs::path path;
    {
        const platform::PrivateDirectory dir("platform-test");
        // A copy, still usable once dir has gone.
        path = dir.path();
        fs::create_directory(path / "sub");
        testsupport::writeFile(path / "sub" / "file", "x");
    }
    EXPECT_FALSE(fs::exists(path));
}

TEST(MakePrivateDirectory, ThatCannotBeMadeThrowsWithThePatternAndTheReason) {
    // Linux file systems commonly limit a name to 255 bytes, so 300 letters fail whatever mkdtemp
    // fills in.
    const std::string tooLong(300, 'a');
    const std::string pattern = (fs::temp_directory_path() / (tooLong + "-XXXXXX")).string();
    try {
        platform::makePrivateDirectory(tooLong);
        ADD_FAILURE() << "made";
    } catch (const platform::SystemError& e) {
        EXPECT_EQ(e.subject(), pattern);
        EXPECT_EQ(e.error(), ENAMETOOLONG);
        EXPECT_EQ(std::string(e.what()), pattern + ": File name too long");
    }
}

}  // namespace
