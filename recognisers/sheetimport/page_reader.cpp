#include "recognisers/sheetimport/page_reader.h"

#include <stdexcept>
#include <string_view>

#include "platform/regular_file.h"
#include "recognisers/sheetimport/pdf_pages.h"
#include "sheetnormalise/sheet_normalise.h"

namespace sheetimport {

namespace {

bool startsWith(std::string_view head, std::string_view signature) {
    return head.substr(0, signature.size()) == signature;
}

// A PDF file has "%PDF-" within its first kilobyte; a picture file starts with its signature.
bool isPdf(const std::string& path) {
    char head[1024];
    const std::size_t got = platform::InputFile(path).readSome(head, sizeof head);
    const std::string_view start(head, got);
    using namespace std::string_view_literals;
    for (const std::string_view picture :
         {"II*\0"sv, "MM\0*"sv, "\x89PNG"sv, "\xFF\xD8\xFF"sv, "BM"sv})
        if (startsWith(start, picture))
            return false;
    return start.find("%PDF-") != std::string_view::npos;
}

}  // namespace

PageReader::PageReader(const std::string& path) : path_(path) {
    if (isPdf(path)) {
        pdf_ = std::make_unique<PdfPages>(path);
        count_ = pdf_->count();
    } else {
        count_ = sheetnormalise::pageCount(path);
    }
}

PageReader::~PageReader() = default;

Space2d::Set PageReader::page(int index) {
    if (pdf_)
        return pdf_->page(index);
    return sheetnormalise::normaliseFile(path_, index);
}

}  // namespace sheetimport
