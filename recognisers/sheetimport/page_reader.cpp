/*
 * Tells the kind of a file from its first bytes and passes page requests to the reader of that
 * kind. The constructor opens at most one of the two multi-page readers and takes the page count
 * from it. page() then goes by which pointer is set; with neither set, it normalises the file
 * itself as a single picture.
 */
#include "recognisers/sheetimport/page_reader.h"

#include <stdexcept>
#include <string_view>

#include "platform/regular_file.h"
#include "recognisers/sheetimport/pdf_pages.h"
#include "recognisers/sheetimport/tiff_pages.h"
#include "sheetnormalise/sheet_normalise.h"

namespace sheetimport {

namespace {

bool startsWith(std::string_view head, std::string_view signature) {
    return head.substr(0, signature.size()) == signature;
}

enum class FileKind { pdf, tiff, picture };

// A TIFF file starts with its signature; a PDF file has "%PDF-" within its first kilobyte and no
// signature of another picture.
FileKind kindOf(const std::string& path) {
    char head[1024];
    const std::size_t got = platform::InputFile(path).readSome(head, sizeof head);
    const std::string_view start(head, got);
    using namespace std::string_view_literals;
    // The sv suffix keeps the zero bytes in the signatures; a plain C string would end at the
    // first one, leaving "MM" alone to match.
    for (const std::string_view tiff : {"II*\0"sv, "MM\0*"sv, "II+\0"sv, "MM\0+"sv})
        if (startsWith(start, tiff))
            return FileKind::tiff;
    for (const std::string_view picture : {"\x89PNG"sv, "\xFF\xD8\xFF"sv, "BM"sv})
        if (startsWith(start, picture))
            return FileKind::picture;
    // What matches nothing counts as a picture: a text file is not refused here but left to
    // normaliseFile.
    return start.find("%PDF-") != std::string_view::npos ? FileKind::pdf : FileKind::picture;
}

}  // namespace

PageReader::PageReader(const std::string& path) : path_(path) {
    switch (kindOf(path)) {
        case FileKind::pdf:
            pdf_ = std::make_unique<PdfPages>(path);
            count_ = pdf_->count();
            break;
        case FileKind::tiff:
            tiff_ = std::make_unique<TiffPages>(path);
            count_ = tiff_->count();
            break;
        case FileKind::picture:
            break;
    }
}

// Defined here, where PdfPages and TiffPages are complete types, as unique_ptr needs to delete
// them.
PageReader::~PageReader() = default;

Space2d::Set PageReader::page(int index) {
    if (pdf_)
        return pdf_->page(index);
    if (tiff_)
        return tiff_->page(index);
    return sheetnormalise::normaliseFile(path_);
}

}  // namespace sheetimport
