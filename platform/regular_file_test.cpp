/*
 * Checks what an InputFile reads, how the streams and the name taken from it see the file, when
 * its descriptor is closed and what it refuses to open. Each test has a fresh directory and one
 * path in it, where it puts a file, a special file or nothing. Descriptor lifetimes are observed
 * from outside through fcntl with F_GETFD, which gives -1 for a number that is not open. The
 * special files share one parameterised test because all must produce the same refusal.
 */
#include "platform/regular_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>

#include "testsupport/files.h"
#include "testsupport/special_files.h"
#include "testsupport/temporary_directory.h"

namespace {

namespace fs = std::filesystem;
using platform::InputFile;
using platform::UnreadableFile;

class AnInputFile : public ::testing::Test {
  protected:
    testsupport::TemporaryDirectory dir;
    std::string path = dir.file("lista.txt").string();
};

std::string allOf(std::FILE* stream) {
    std::string text;
    // The character is kept as an int, so that EOF stays distinct from a byte of value 255.
    for (int c = std::fgetc(stream); c != EOF; c = std::fgetc(stream))
        text += static_cast<char>(c);
    return text;
}

TEST_F(AnInputFile, ReadsTheFileWithABlockingDescriptor) {
    testsupport::writeFile(path, "1;2;3;4\n");
    InputFile file(path);
    EXPECT_EQ(file.path(), path);
    EXPECT_EQ(file.size(), 8);
    // Non-blocking is a status flag of the open file and close-on-exec a flag of the descriptor,
    // hence the two different fcntl commands.
    EXPECT_EQ(fcntl(file.descriptor(), F_GETFL) & O_NONBLOCK, 0);
    EXPECT_NE(fcntl(file.descriptor(), F_GETFD) & FD_CLOEXEC, 0);
    char bytes[16];
    EXPECT_EQ(file.readSome(bytes, sizeof bytes), 8u);
    EXPECT_EQ(std::string(bytes, 8), "1;2;3;4\n");
    EXPECT_EQ(file.readSome(bytes, sizeof bytes), 0u);
}

TEST_F(AnInputFile, GivesStreamsFromTheStartWhateverWasReadBefore) {
    testsupport::writeFile(path, "first line\nsecond\n");
    InputFile file(path);
    char skipped[6];
    // Moves the offset past "first ", so a stream that did not go back would begin at "line".
    ASSERT_EQ(file.readSome(skipped, sizeof skipped), sizeof skipped);
    const platform::StdioFile stdio = file.stdio();
    EXPECT_EQ(allOf(stdio.get()), "first line\nsecond\n");
    // Reading the stdio stream to its end has moved the shared offset there, so this stream too
    // must go back to the start.
    const std::unique_ptr<std::istream> stream = file.stream();
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(*stream), {}), "first line\nsecond\n");
}

TEST_F(AnInputFile, ReadsAllOfAFileLargerThanOneReadFromWhereItStands) {
    std::string content;
    // More than the 65536 bytes of one read, so readAll has to loop; the running numbers make a
    // lost or repeated block show.
    for (int i = 0; content.size() < 300000; ++i)
        content += std::to_string(i) + "\n";
    testsupport::writeFile(path, content);
    InputFile file(path);
    char skipped[3];
    ASSERT_EQ(file.readSome(skipped, sizeof skipped), sizeof skipped);
    // The three bytes already read are "0", a newline and "1".
    EXPECT_EQ(file.readAll(), content.substr(3));
}

// A library that opens by name gets this very file, even when the name changes meanwhile.
TEST_F(AnInputFile, HasANameForLibrariesThatOpensTheSameFile) {
    testsupport::writeFile(path, "opened");
    const InputFile file(path);
    testsupport::writeFile(dir.file("other"), "put there later");
    // The rename puts another file at the path. The first one has lost its name but lives on
    // through the open descriptor.
    fs::rename(dir.file("other"), path);
    EXPECT_EQ(testsupport::readFile(file.nameForLibraries()), "opened");
}

TEST_F(AnInputFile, ClosesItsDescriptorOnceWhereverItWasMoved) {
    testsupport::writeFile(path, "x");
    int fd = -1;
    {
        InputFile first(path);
        fd = first.descriptor();
        InputFile second(std::move(first));
        // Opened on its own so that the assignment below meets an object that already holds a
        // descriptor.
        InputFile third(path);
        third = std::move(second);
        EXPECT_EQ(third.descriptor(), fd);
        EXPECT_GE(fcntl(fd, F_GETFD), 0);
    }
    // The test opens nothing between the end of the block and this check, so it cannot have reused
    // the number itself.
    EXPECT_EQ(fcntl(fd, F_GETFD), -1) << "the descriptor outlived its owner";
}

TEST_F(AnInputFile, HandsItsDescriptorOverToALibraryThatClosesIt) {
    testsupport::writeFile(path, "x");
    int fd = -1;
    {
        InputFile file(path);
        fd = file.release();
        EXPECT_EQ(file.descriptor(), -1);
    }
    EXPECT_GE(fcntl(fd, F_GETFD), 0) << "closed although handed over";
    // The test plays the library's part here and closes what it was given.
    close(fd);
}

TEST_F(AnInputFile, ThatIsMissingCannotBeReadWithTheReason) {
    try {
        const InputFile file(path);
        FAIL() << "opened a missing file";
    } catch (const UnreadableFile& e) {
        // The std::string on the right makes this a comparison of texts, not of pointers.
        EXPECT_EQ(e.what(), "cannot read " + path + ": No such file or directory");
        EXPECT_EQ(e.path(), path);
        EXPECT_EQ(e.error(), ENOENT);
        EXPECT_FALSE(e.notRegular());
    }
}

// None of these blocks the open: a FIFO without a writer would block a plain open for good.
class AnInputThatIsNoRegularFile : public ::testing::TestWithParam<testsupport::SpecialFile> {
  protected:
    testsupport::TemporaryDirectory dir;
    std::string path = dir.file("lista.txt").string();
};

TEST_P(AnInputThatIsNoRegularFile, IsRefusedAtOnceAsNotARegularFile) {
    if (!testsupport::makeSpecialFile(path, GetParam()))
        GTEST_SKIP() << "cannot make it here (device nodes need root)";
    try {
        const InputFile file(path);
        FAIL() << "opened " << testsupport::nameOf(GetParam());
    } catch (const UnreadableFile& e) {
        EXPECT_EQ(e.what(), "cannot read " + path + ": not a regular file");
        EXPECT_TRUE(e.notRegular());
    }
}

// The kinds are refused by different routes: a socket already fails in open with ENXIO, while a
// FIFO and a directory can be opened for reading and are turned away by the fstat check.
INSTANTIATE_TEST_SUITE_P(Kinds, AnInputThatIsNoRegularFile,
                         ::testing::Values(testsupport::SpecialFile::fifo,
                                           testsupport::SpecialFile::characterDevice,
                                           testsupport::SpecialFile::directory,
                                           testsupport::SpecialFile::socket),
                         [](const auto& info) { return testsupport::nameOf(info.param); });

// A FIFO that has a writer opens at once; it is still refused.
TEST_F(AnInputFile, ThatIsAFifoWithAWriterIsRefusedToo) {
    ASSERT_TRUE(testsupport::makeSpecialFile(path, testsupport::SpecialFile::fifo));
    // The reader must come first and must not block. It opens without a writer, and the blocking
    // open for writing on the next line then finds a reader and returns; in the opposite order the
    // test would hang.
    const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const int writer = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    EXPECT_THROW(InputFile{path}, UnreadableFile);
    close(writer);
    close(reader);
}

}  // namespace
