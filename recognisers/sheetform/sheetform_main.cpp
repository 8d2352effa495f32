// sheetform: prints the answer sheets that the recognisers read, and their template.
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "platform/file_replacement.h"
#include "platform/write_failures.h"
#include "program_info/program_info.h"
#include "recognisers/sheetform/form_artwork.h"
#include "recognisers/sheetform/form_options.h"
#include "recognisers/sheetform/form_pdf.h"
#include "recognisers/sheetform/form_template.h"

namespace {

bool endsInBmp(const std::string& file) {
    std::string extension = std::filesystem::path(file).extension().string();
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".bmp";
}

void run(const sheetform::Options& options) {
    const bool forms = options.command == sheetform::Options::Command::Forms;
    if (!forms && !endsInBmp(options.file))
        throw std::invalid_argument("the template is a BMP file: its name must end in .bmp");
    // Everything that can be refused is refused before a file is made.
    const std::vector<sheetform::SheetNumbers> pages =
        forms ? sheetform::pageNumbers(options) : std::vector<sheetform::SheetNumbers>{};
    const sheetform::FormArtwork artwork(options.title, options.language);
    platform::replaceOutputFile(
        options.file,
        [&](const std::string& path) {
            if (forms)
                sheetform::writeFormsPdf(path, artwork, pages, options.title);
            else
                sheetform::writeTemplateBmp(path, artwork);
        },
        platform::LinkAtName::refuse);
    std::cout << std::filesystem::absolute(options.file).string() << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    platform::reportWriteFailuresAsErrors();
    if (program_info::answerInfoRequest(argc, argv, {"sheetform", sheetform::usage}))
        return 0;
    try {
        run(sheetform::parseOptions({argv + 1, argv + argc}));
        return 0;
    } catch (const std::invalid_argument& e) {
        std::cerr << "sheetform: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "sheetform: " << e.what() << "\n";
        return 1;
    }
}
