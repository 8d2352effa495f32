/*
 * Imports the pages of several files in order and reports on the way. importFiles takes the
 * directory lock, opens the page store and hands each file to an ImportRun, which reads a page,
 * stores it and shows progress before it reads the next. The first failure ends the run: its
 * status is returned, the pages stored before it stay, and the failed file and those after it are
 * listed in the summary. Errors are written as they arise, the summary once after the last file
 * tried.
 */
#include "recognisers/sheetimport/import_run.h"

#include <memory>
#include <new>
#include <optional>
#include <stdexcept>

#include "platform/regular_file.h"
#include "recognisers/common/directory_lock.h"
#include "recognisers/common/record_files.h"
#include "recognisers/sheetimport/page_reader.h"
#include "recognisers/sheetimport/page_store.h"

namespace sheetimport {

namespace {

std::string pngName(int number) {
    return recognisers::baseName(number) + ".png";
}

// The progress line of a terminal, rewritten for every page; ended before anything else is
// written, so that no message lands on it.
class ProgressLine {
  public:
    // With a null stream show does nothing and open_ stays false, so end never touches the stream
    // either.
    explicit ProgressLine(std::ostream* out) : out_(out) {}

    // The carriage return goes back over the old line and the escape sequence erases what a longer
    // one would leave.
    void show(const std::string& text) {
        if (out_ == nullptr)
            return;
        *out_ << "\r" << text << "\x1b[K" << std::flush;
        open_ = true;
    }
    void end() {
        if (open_)
            *out_ << "\n" << std::flush;
        open_ = false;
    }

  private:
    std::ostream* out_;
    bool open_ = false;
};

// The run over the files: what is stored, and what is not imported.
class ImportRun {
  public:
    ImportRun(PageStore& store, const ImportOutput& output)
        : store_(store), output_(output), progress_(output.progress) {}

    // Reads and stores every page of one file; the status of the first failure, or done.
    int importFile(const std::string& file);
    // The files from the one that failed on, each with the pages not imported.
    void notImported(const std::vector<std::string>& files, std::size_t failed);
    void writeSummary(bool everyFileImported);

  private:
    std::unique_ptr<PageReader> openReader(const std::string& file);
    std::optional<Space2d::Set> readPage(PageReader& reader, const std::string& file, int index);
    void reportError(const std::string& text);

    PageStore& store_;
    const ImportOutput& output_;
    ProgressLine progress_;
    std::vector<std::string> notImported_;
    int failedPage_ = 0;  // from 1; 0 when the file itself failed
    int failedFilePages_ = 0;
};

void ImportRun::reportError(const std::string& text) {
    progress_.end();
    output_.errors << "sheetimport: " << text << "\n" << std::flush;
}

// The reader of the file; null when it cannot be read, which is reported.
std::unique_ptr<PageReader> ImportRun::openReader(const std::string& file) {
    try {
        return std::make_unique<PageReader>(file);
    } catch (const platform::UnreadableFile& e) {
        // This exception's own text goes out without a prefix, so it has its handler ahead of the
        // general one.
        reportError(e.what());
    } catch (const std::runtime_error& e) {
        reportError("cannot read " + file + ": " + e.what());
    } catch (const std::bad_alloc&) {
        reportError("cannot read " + file + ": out of memory");
    }
    return nullptr;
}

// Page `index` of the file; nothing when it cannot be read, which is reported.
std::optional<Space2d::Set> ImportRun::readPage(PageReader& reader, const std::string& file,
                                                int index) {
    const std::string page = "cannot read " + file + ", page " + std::to_string(index + 1) + ": ";
    try {
        return reader.page(index);
    } catch (const std::runtime_error& e) {
        reportError(page + e.what());
    } catch (const std::bad_alloc&) {
        reportError(page + "out of memory");
    }
    return std::nullopt;
}

int ImportRun::importFile(const std::string& file) {
    // Cleared first, so that a file that does not open is not given a page number of the file
    // before it.
    failedPage_ = 0;
    const std::unique_ptr<PageReader> reader = openReader(file);
    if (!reader)
        return importUnreadable;
    failedFilePages_ = reader->count();
    for (int index = 0; index < reader->count(); ++index) {
        // Set before the page is read, so it names the right page whether reading or storing
        // fails.
        failedPage_ = index + 1;
        const std::optional<Space2d::Set> page = readPage(*reader, file, index);
        if (!page)
            return importUnreadable;
        int number = 0;
        try {
            number = store_.store(*page);
        } catch (const std::runtime_error& e) {
            reportError(file + ", page " + std::to_string(index + 1) + ": " + e.what());
            return importUnwritable;
        }
        progress_.show(file + ": page " + std::to_string(index + 1) + " of " +
                       std::to_string(reader->count()) + " stored as " + pngName(number));
    }
    return importDone;
}

void ImportRun::notImported(const std::vector<std::string>& files, std::size_t failed) {
    // The failed file goes in first, so front() below is that file.
    for (std::size_t k = failed; k < files.size(); ++k)
        notImported_.push_back(files[k]);
    // Only a file with pages already stored gets a page range: failure at page 3 of 5 adds "(pages
    // 3 to 5)", at page 3 of 3 "(page 3)", and at page 1 or on opening nothing, as the whole file
    // is still to be imported.
    if (failedPage_ > 1 && failedPage_ == failedFilePages_)
        notImported_.front() += " (page " + std::to_string(failedPage_) + ")";
    else if (failedPage_ > 1)
        notImported_.front() += " (pages " + std::to_string(failedPage_) + " to " +
                                std::to_string(failedFilePages_) + ")";
}

void ImportRun::writeSummary(bool everyFileImported) {
    progress_.end();
    std::ostream& summary = output_.summary;
    if (store_.stored() == 0)
        summary << "No page was stored.\n";
    else if (store_.stored() == 1)
        summary << "Stored 1 page as " << pngName(store_.first()) << ".\n";
    else
        summary << "Stored " << store_.stored() << " pages as " << pngName(store_.first()) << " to "
                << pngName(store_.last()) << ".\n";
    // One sentence for all the files: a comma goes between names and the full stop after the last;
    // with none listed nothing is printed.
    for (std::size_t k = 0; k < notImported_.size(); ++k)
        summary << (k == 0 ? "Not imported: " : ", ") << notImported_[k]
                << (k + 1 == notImported_.size() ? ".\n" : "");
    if (output_.nextStepToolDir.empty())
        return;
    const std::string read = "sheetread " + output_.nextStepToolDir;
    if (everyFileImported)
        summary << "Next: " << read << "\n";
    else
        summary << "Next: repair or scan again what was not imported, import it, then run " << read
                << "\n";
}

}  // namespace

int importFiles(const std::vector<std::string>& files, const ImportOutput& output) {
    // Declared before the store, so it is destroyed after it and the lock outlasts the store's
    // destruction.
    std::optional<recognisers::DirectoryLock> lock;
    std::optional<PageStore> store;
    try {
        lock.emplace();
        store.emplace();
    } catch (const std::runtime_error& e) {
        output.errors << "sheetimport: " << e.what() << "\n";
        return importLocked;
    } catch (const char* text) {
        output.errors << "sheetimport: " << text << "\n";
        return importUnreadable;
    }
    ImportRun run(*store, output);
    int status = importDone;
    std::size_t k = 0;
    // k has already moved on when the status is tested, so the failed file is k - 1: if files[1]
    // fails, the loop ends with k at 2.
    for (; k < files.size() && status == importDone; ++k)
        status = run.importFile(files[k]);
    if (status != importDone)
        run.notImported(files, k - 1);
    run.writeSummary(status == importDone);
    return status;
}

}  // namespace sheetimport
