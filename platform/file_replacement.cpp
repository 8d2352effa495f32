/*
 * Writes output into a hidden temporary file in the directory of its final name and gives it that
 * name only when it is complete. A FileReplacement creates and locks the file, is filled through
 * write or by name, and ends in commit or commitAsNew; if neither succeeds, its destructor removes
 * the file. The lock ties this to the sweep for leftovers, which deletes only matching files that
 * it can lock itself. replaceFile runs the whole sequence, and replaceOutputFile adds the sweep
 * and turns failures into messages that name the final file.
 */
#include "platform/file_replacement.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/regular_file.h"

namespace platform {
namespace {

// Used both to make temporary names and to recognise them, so the two cannot drift apart.
constexpr std::size_t uniqueLength = 6;
// Bounds the tries when the chosen names are already taken.
constexpr int attempts = 100;

// "." + the final file name + ".": what every temporary name of that file starts with.
std::string hiddenPrefix(const std::string& finalFileName) {
    return "." + finalFileName + ".";
}

// Six letters or digits from the system's random source.
std::string uniqueText() {
    static constexpr std::string_view characters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::array<unsigned char, uniqueLength> bytes{};
    std::size_t got = 0;
    // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop goes
    // on until the array is full. On any other error the empty result leaves errno for the
    // constructor to report.
    while (got < bytes.size()) {
        const ssize_t n = getrandom(bytes.data() + got, bytes.size() - got, 0);
        if (n < 0 && errno != EINTR)
            return {};
        got += n > 0 ? static_cast<std::size_t>(n) : 0;
    }
    std::string text;
    // The remainder picks one of 62 characters: byte 200 gives 200 - 186 = 14, the letter O.
    for (const unsigned char byte : bytes)
        text += characters[byte % characters.size()];
    return text;
}

}  // namespace

// The base class is initialised first, so the message is built from finalName before the name is
// moved into its member.
ReplacementError::ReplacementError(Step step, std::string finalName, std::string temporaryName,
                                   int error)
    : std::runtime_error(finalName + ": " + std::strerror(error)),
      step_(step),
      final_(std::move(finalName)),
      temporary_(std::move(temporaryName)),
      error_(error) {}

ReplacementError::ReplacementError(std::string finalName, EntryKind refused)
    : std::runtime_error("Cannot write " + finalName + ": it is " + describe(refused)),
      step_(Step::refused),
      final_(std::move(finalName)),
      error_(0),
      refused_(refused) {}

// Leaves out the file name, which what() includes, so that a caller can put the reason into a
// sentence of its own.
std::string ReplacementError::reason() const {
    if (step_ == Step::refused)
        return std::string("it is ") + describe(refused_);
    return std::strerror(error_);
}

void checkOutputName(const std::string& name, LinkAtName link) {
    if (const std::optional<EntryKind> refused = refusedOutputName(name, link))
        throw ReplacementError(name, *refused);
}

FileReplacement::FileReplacement(std::string finalName, LinkAtName link)
    : final_(std::move(finalName)), link_(link) {
    const std::filesystem::path path(final_);
    // Keeping the directory of the final name keeps both names on one file system, which rename
    // needs. A name without a directory gives a prefix relative to the current one.
    const std::string prefix = (path.parent_path() / hiddenPrefix(path.filename())).string();
    // Starting with EEXIST lets the loop run its first attempt.
    int error = EEXIST;
    for (int attempt = 0; attempt < attempts && error == EEXIST; ++attempt) {
        const std::string unique = uniqueText();
        if (unique.empty()) {
            error = errno;
            break;
        }
        temporary_ = prefix + unique;
        // A new file's permissions: 0666 less the umask, as for any file this process creates.
        fd_ = open(temporary_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        // O_EXCL makes open fail with EEXIST when the name is taken, and only that leads to
        // another attempt. Success or any other error ends the loop.
        error = fd_ < 0 ? errno : 0;
    }
    if (fd_ < 0) {
        // No file was created, so the error must not carry the last name tried. The destructor
        // does not run after a throwing constructor, and there is nothing for it to remove.
        temporary_.clear();
        fail(ReplacementError::Step::create, error);
    }
    // The lock belongs to the open descriptor, so it lasts until the destructor closes it, and the
    // system drops it if the process dies.
    flock(fd_, LOCK_EX);
}

FileReplacement::~FileReplacement() {
    if (fd_ >= 0) {
        // Removed before the close, while the lock is still held. After a commit the temporary
        // name is gone or no longer this object's to delete.
        if (!committed_)
            std::remove(temporary_.c_str());
        close(fd_);
    }
}

void FileReplacement::fail(ReplacementError::Step step, int error) const {
    throw ReplacementError(step, final_, temporary_, error);
}

void FileReplacement::write(std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd_, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        // A return of zero sets no errno, so EIO stands in as the reason.
        if (written <= 0)
            fail(ReplacementError::Step::write, written < 0 ? errno : EIO);
        // The system may take only part of the text: if 4 of 10 bytes were written, the next round
        // offers the other 6.
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

// A length of zero is skipped because sync_file_range would take it to mean everything up to the
// end of the file.
void FileReplacement::startWriteBack(off_t offset, off_t length) const {
    // A failure here only means the sync at commit does all the work.
    if (length > 0)
        sync_file_range(fd_, offset, length, SYNC_FILE_RANGE_WRITE);
}

int FileReplacement::sync() const {
    // Synced through a descriptor of its own: a writer may have put a new file at the name.
    const int fd = open(temporary_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno;
    // errno is read before close, which could overwrite it.
    const int error = fsync(fd) == 0 ? 0 : errno;
    close(fd);
    return error;
}

// The content is synced before the rename, so that after a crash the final name does not stand for
// data that never reached the disk. On a failure committed_ stays false and the destructor removes
// the temporary file.
void FileReplacement::commit(Durability durability) {
    if (durability == Durability::onDisk)
        if (const int error = sync())
            fail(ReplacementError::Step::write, error);
    // Checked again at the last moment: the writing may have taken long.
    checkOutputName(final_, link_);
    if (std::rename(temporary_.c_str(), final_.c_str()) != 0)
        fail(ReplacementError::Step::rename, errno);
    committed_ = true;
}

// Syncs on each call, with no scratch option. Errors are thrown directly rather than through fail,
// which would report final_ instead of the name asked for.
bool FileReplacement::commitAsNew(const std::string& name) {
    int error = sync();
    if (error != 0)
        throw ReplacementError(ReplacementError::Step::write, name, temporary_, error);
    if (renameat2(AT_FDCWD, temporary_.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) {
        committed_ = true;
        return true;
    }
    error = errno;
    // A file system without the flag still makes links, which never replace either.
    if (error == EINVAL) {
        // The link gives the file a second name, so removing the temporary one leaves the content
        // in place.
        if (link(temporary_.c_str(), name.c_str()) == 0) {
            std::remove(temporary_.c_str());
            committed_ = true;
            return true;
        }
        error = errno;
    }
    // EEXIST can come from either renameat2 or link. The temporary file is still there and
    // uncommitted, so the caller may try another name.
    if (error == EEXIST)
        return false;
    throw ReplacementError(ReplacementError::Step::rename, name, temporary_, error);
}

bool FileReplacement::isTemporaryNameOf(const std::string& name, const std::string& finalName) {
    const std::string prefix = hiddenPrefix(std::filesystem::path(finalName).filename());
    // The exact length is tested first, which also keeps the iterator below in range. For
    // out/a.tif the prefix .a.tif. has 7 characters, so .a.tif.Xy12Z9 with 13 matches, while the
    // same name is too long to belong to a file called a.
    return name.size() == prefix.size() + uniqueLength && name.starts_with(prefix) &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
}

void replaceFile(const std::string& finalName,
                 const std::function<void(const std::string& temporaryName)>& write,
                 LinkAtName link, Durability durability) {
    // Checked before the temporary file exists, so a refused name costs no writing. If write
    // throws, unwinding destroys the FileReplacement and with it the temporary file.
    checkOutputName(finalName, link);
    FileReplacement file(finalName, link);
    write(file.temporaryName());
    file.commit(durability);
}

void removeLeftoverTemporaries(const std::string& finalName) {
    const std::filesystem::path finalPath(finalName);
    // A bare file name has an empty parent path, which cannot be listed, so the current directory
    // is named explicitly.
    const std::filesystem::path dir =
        finalPath.has_parent_path() ? finalPath.parent_path() : std::filesystem::path(".");
    // With an error code given, a directory that cannot be opened yields no entries instead of an
    // exception, and the sweep then does nothing.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
        if (!FileReplacement::isTemporaryNameOf(entry.path().filename().string(), finalName))
            continue;
        const OpenedFile opened = openRegularFile(entry.path().c_str(), O_RDONLY | O_NOFOLLOW);
        if (opened.kind != FileKind::regular)
            continue;
        // Does not wait: a live replacement holds the lock through another descriptor, so the
        // attempt fails at once and its file stays. A killed run has lost its lock.
        if (flock(opened.fd, LOCK_EX | LOCK_NB) == 0)
            std::remove(entry.path().c_str());
        close(opened.fd);
    }
}

namespace {

// A writer's message names the file it was handed; the user knows only the final name.
std::runtime_error namingTheOutput(std::string text, const std::string& temporaryName,
                                   const std::string& finalName) {
    // The search resumes behind the inserted name, so replaced text is not scanned again. A
    // message about out/.a.tif.Xy12Z9 then speaks of out/a.tif.
    for (std::size_t at = text.find(temporaryName); at != std::string::npos;
         at = text.find(temporaryName, at + finalName.size()))
        text.replace(at, temporaryName.size(), finalName);
    return std::runtime_error(text);
}

}  // namespace

void replaceOutputFile(const std::string& finalName,
                       const std::function<void(const std::string& temporaryName)>& write,
                       LinkAtName link, Durability durability) {
    // A scratch output is written once per sheet; its owner sweeps its leftovers once a run.
    if (durability == Durability::onDisk)
        removeLeftoverTemporaries(finalName);
    // Whatever is caught here leaves as a plain std::runtime_error, even a ReplacementError thrown
    // inside write. The handler further down therefore sees only failures of the replacement
    // itself.
    const auto writeNamingTheOutput = [&](const std::string& temporaryName) {
        try {
            write(temporaryName);
        } catch (const std::runtime_error& e) {
            throw namingTheOutput(e.what(), temporaryName, finalName);
        } catch (const std::string& text) {
            throw namingTheOutput(text, temporaryName, finalName);
        } catch (const char* text) {
            throw namingTheOutput(text, temporaryName, finalName);
        }
    };
    try {
        replaceFile(finalName, writeNamingTheOutput, link, durability);
    } catch (const ReplacementError& e) {
        // The text of a refusal is already a full sentence with the name in it. The other steps
        // get their wording here, with reason() supplying only the system's text.
        if (e.step() == ReplacementError::Step::refused)
            throw std::runtime_error(e.what());
        const std::string what = e.step() == ReplacementError::Step::create
                                     ? "cannot create a file beside "
                                     : "cannot write ";
        throw std::runtime_error(what + finalName + ": " + e.reason());
    }
}

}  // namespace platform
