/*
 * Imports files one after another under the directory lock. importFiles takes the lock, opens the
 * page store and hands each file to importFile, which stores a page before it reads the next. The
 * first failure ends the whole run with its status, while the pages stored until then stay and are
 * counted in the summary.
 */
#include "recognisers/sheetimport/import_run.h"

#include <memory>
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

// The store skips numbers already taken, so the range from first to last can hold more names than
// the pages counted.
void writeSummary(const PageStore& store, std::ostream& summary) {
    if (store.stored() == 0)
        summary << "No page was stored.\n";
    else if (store.stored() == 1)
        summary << "Stored 1 page as " << pngName(store.first()) << ".\n";
    else
        summary << "Stored " << store.stored() << " pages as " << pngName(store.first()) << " to "
                << pngName(store.last()) << ".\n";
}

// Reads and stores every page of one file; the status of the first failure, or done.
int importFile(const std::string& file, PageStore& store, std::ostream* progress,
               std::ostream& errors) {
    std::unique_ptr<PageReader> reader;
    try {
        reader = std::make_unique<PageReader>(file);
    } catch (const platform::UnreadableFile& e) {
        // Printed as it stands, while the messages of other errors get the file's name put before
        // them.
        errors << "sheetimport: " << e.what() << "\n";
        return importUnreadable;
    } catch (const std::runtime_error& e) {
        errors << "sheetimport: cannot read " << file << ": " << e.what() << "\n";
        return importUnreadable;
    }
    for (int index = 0; index < reader->count(); ++index) {
        // Held outside the try blocks so that reading and storing fail separately, each with its
        // own status.
        std::optional<Space2d::Set> page;
        try {
            page = reader->page(index);
        } catch (const std::runtime_error& e) {
            errors << "sheetimport: cannot read " << file << ", page " << index + 1 << ": "
                   << e.what() << "\n";
            return importUnreadable;
        }
        int number = 0;
        try {
            number = store.store(*page);
        } catch (const std::runtime_error& e) {
            errors << "sheetimport: " << file << ", page " << index + 1 << ": " << e.what() << "\n";
            return importUnwritable;
        }
        // The carriage return writes over the previous message, and the escape sequence clears
        // what is left of a longer one.
        if (progress != nullptr)
            *progress << "\r" << file << ": page " << index + 1 << " of " << reader->count()
                      << " stored as " << pngName(number) << "\x1b[K" << std::flush;
    }
    return importDone;
}

}  // namespace

int importFiles(const std::vector<std::string>& files, std::ostream* progress,
                std::ostream& summary, std::ostream& errors) {
    std::optional<recognisers::DirectoryLock> lock;
    std::optional<PageStore> store;
    try {
        // The lock comes first, since the store reads the last number used when it is made; it is
        // also declared first and so released last.
        lock.emplace();
        store.emplace();
    } catch (const std::runtime_error& e) {
        errors << "sheetimport: " << e.what() << "\n";
        return importLocked;
    } catch (const char* text) {
        errors << "sheetimport: " << text << "\n";
        return importUnreadable;
    }
    int status = importDone;
    for (const std::string& file : files) {
        status = importFile(file, *store, progress, errors);
        if (status != importDone)
            break;
    }
    // The progress messages end without a line break, so the line is closed before the summary.
    if (progress != nullptr && store->stored() > 0)
        *progress << "\n";
    writeSummary(*store, summary);
    return status;
}

}  // namespace sheetimport
