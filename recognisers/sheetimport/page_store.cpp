#include "recognisers/sheetimport/page_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "converters/png_image.h"
#include "imagecore/file_exists.h"
#include "recognisers/common/record_files.h"
#include "recognisers/common/record_numbering.h"

namespace sheetimport {

namespace {

// A file of our own beside the sheet images, removed when it goes out of scope.
class TemporaryFile {
  public:
    TemporaryFile() {
        std::string pattern = ".sheetimport.XXXXXX";
        const int fd = mkstemp(pattern.data());
        if (fd < 0)
            throw std::runtime_error(std::string("Cannot write a page here: ") +
                                     std::strerror(errno));
        // The mode a file created here would have, not mkstemp's private one.
        const mode_t mask = umask(0);
        umask(mask);
        fchmod(fd, 0666 & ~mask);
        close(fd);
        path_ = pattern;
    }
    ~TemporaryFile() { unlink(path_.c_str()); }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace

PageStore::PageStore()
    : last_(FileExists(recognisers::lastRecordNumberFile) ? recognisers::readLastRecordNumber()
                                                          : 0) {}

int PageStore::store(const Space2d::Set& page) {
    const TemporaryFile written;
    converters::writePng(page, written.path());
    int number = last_;
    for (;;) {
        number = recognisers::nextUnusedRecordNumber(number);
        const std::string name = recognisers::baseName(number) + ".png";
        // A link never replaces a file: a name taken meanwhile moves the page on.
        if (link(written.path().c_str(), name.c_str()) == 0)
            break;
        if (errno != EEXIST)
            throw std::runtime_error("Cannot write " + name + ": " + std::strerror(errno));
    }
    last_ = number;
    if (stored_++ == 0)
        first_ = number;
    recognisers::writeLastRecordNumber(number);
    return number;
}

}  // namespace sheetimport
