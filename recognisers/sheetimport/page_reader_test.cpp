// The page reader on small files of every kind (the fuzz seeds): page counts, sizes at 300 dpi,
// and the kinds of page a PDF has.
#include "recognisers/sheetimport/page_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>

#include "testsupport/case_name.h"
#include "testsupport/files.h"
#include "testsupport/temporary_directory.h"

namespace {

namespace fs = std::filesystem;

const fs::path seeds = fs::path(TEST_SOURCE_DIR) / "fuzz" / "seeds" / "page_reader";

struct File {
    const char* name;
    const char* file;
    int pages;
    int width;  // of every page, at 300 dpi
    int height;
};

void PrintTo(const File& f, std::ostream* os) {
    *os << f.name;
}

class PageReaderFile : public testing::TestWithParam<File> {};

TEST_P(PageReaderFile, GivesEveryPageAt300Dpi) {
    sheetimport::PageReader reader((seeds / GetParam().file).string());
    ASSERT_EQ(reader.count(), GetParam().pages);
    for (int index = 0; index < reader.count(); ++index) {
        const Space2d::Set page = reader.page(index);
        EXPECT_EQ(page.space().width, GetParam().width) << "page " << index + 1;
        EXPECT_EQ(page.space().rows(), GetParam().height) << "page " << index + 1;
        EXPECT_GT(page.cardinality(), 0u) << "page " << index + 1;
    }
}

// The pictures are 160 x 230 pixels at 150 dpi; a page of 180 x 260 points is rendered.
INSTANTIATE_TEST_SUITE_P(
    Seeds, PageReaderFile,
    testing::Values(File{"PdfOfTwoG4Images", "g4_pages.pdf", 2, 320, 460},
                    File{"PdfOfAGreyAndAColourImage", "grey_colour.pdf", 2, 320, 460},
                    File{"PdfPageDrawnWithLines", "drawn_page.pdf", 1, 750, 1083},
                    File{"PdfPageWithAnInlineImageBesideALine", "inline_image_page.pdf", 1, 750,
                         1083},
                    File{"TiffOfTwoPages", "bw_g4_2pages.tif", 2, 320, 460},
                    File{"GreyTiff", "grey_lzw.tif", 1, 320, 460},
                    File{"Jpeg", "colour.jpg", 1, 320, 460}, File{"Png", "bw.png", 1, 320, 460}),
    testsupport::CaseName());

// True when the reader gives every page of the file; false at its first refusal.
bool readsEveryPage(const fs::path& file) {
    try {
        sheetimport::PageReader reader(file.string());
        for (int index = 0; index < reader.count(); ++index)
            reader.page(index);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

TEST(PageReader, RefusesAFileThatIsNoPictureAndAPdfCutShort) {
    const testsupport::TemporaryDirectory dir;
    testsupport::writeFile(dir.file("notes.txt"), "not a picture");
    EXPECT_FALSE(readsEveryPage(dir.file("notes.txt")));
    // Cut in half, the PDF keeps none of its pages: refused, not taken as a file of none.
    const std::string pdf = testsupport::readFile(seeds / "g4_pages.pdf");
    testsupport::writeFile(dir.file("cut.pdf"), pdf.substr(0, pdf.size() / 2));
    EXPECT_FALSE(readsEveryPage(dir.file("cut.pdf")));
    EXPECT_TRUE(readsEveryPage(seeds / "g4_pages.pdf"));
}

TEST(PageReader, RefusesADirectory) {
    const testsupport::TemporaryDirectory dir;
    EXPECT_THROW(sheetimport::PageReader(dir.path().string()), std::runtime_error);
}

}  // namespace
