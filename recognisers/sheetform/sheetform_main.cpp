// sheetform: prints the answer sheets that the recognisers read, and their template.
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "platform/file_replacement.h"
#include "platform/write_failures.h"
#include "program_info/program_info.h"
#include "recognisers/scoring/sheet_map.h"
#include "recognisers/sheetform/file_names.h"
#include "recognisers/sheetform/form_artwork.h"
#include "recognisers/sheetform/form_options.h"
#include "recognisers/sheetform/form_pdf.h"
#include "recognisers/sheetform/form_run.h"
#include "recognisers/sheetform/form_self_check.h"
#include "recognisers/sheetform/form_template.h"

namespace {

// The map beside the forms, written under a temporary name and given its name only if nothing
// stands there: a map that exists may list sheets already handed out.
void writeNewMap(const std::string& name, const std::vector<scoring::StudentSheet>& pages) {
    try {
        platform::FileReplacement map(name);
        map.write(scoring::formatSheetMap(pages));
        // A false result means the name was taken by commit time, which also covers a map that
        // appeared after printForms looked. The std::runtime_error thrown for it is no
        // ReplacementError, so the handler below does not reword it as a write failure.
        if (!map.commitAsNew(name))
            throw std::runtime_error(name + " already exists");
    } catch (const platform::ReplacementError& e) {
        throw std::runtime_error("cannot write " + name + ": " + e.reason());
    }
}

// Everything that can be refused is refused before a file is made.
void printForms(const sheetform::Options& options) {
    const std::string mapName = sheetform::sheetMapName(options.file);
    const sheetform::FormRun run = sheetform::planForms(
        options, sheetform::wordingFor(options.language),
        [](const std::string& line) { std::cerr << "sheetform: " << line << "\n"; });
    // symlink_status does not follow links, so even a link that points nowhere counts as an
    // existing map. Looking here stops the run before any artwork is made; writeNewMap still
    // decides at the moment of commit.
    if (run.map &&
        std::filesystem::symlink_status(mapName).type() != std::filesystem::file_type::not_found)
        throw std::runtime_error(
            mapName +
            " already exists: the sheets it lists may be handed out already; print "
            "under another name, or remove it if its sheets were never used");
    const sheetform::FormArtwork artwork(options.title, options.language, run.kind);
    // All pages are prepared and read back before the output is opened, so an exception from
    // either step leaves no new PDF or map.
    std::vector<sheetform::PreparedPage> pages;
    for (const sheetform::PageContent& page : run.pages)
        pages.push_back(artwork.prepare(page));
    sheetform::checkFormsReadBack(artwork, pages);
    // The map is written inside the callback, after the PDF's content: if the map cannot be
    // written or its name is taken, the exception leaves through replaceOutputFile instead of
    // following a finished replacement.
    platform::replaceOutputFile(
        options.file,
        [&](const std::string& path) {
            sheetform::writeFormsPdf(path, artwork, pages, options.title);
            if (run.map)
                writeNewMap(mapName, *run.map);
        },
        platform::LinkAtName::refuse);
    // Paths are printed only once the files are written, the PDF's first and then the map's.
    std::cout << std::filesystem::absolute(options.file).string() << "\n";
    if (run.map)
        std::cout << std::filesystem::absolute(mapName).string() << "\n";
}

void drawTemplate(const sheetform::Options& options) {
    if (sheetform::lowerExtension(options.file) != ".bmp")
        throw std::invalid_argument("the template is a BMP file: its name must end in .bmp");
    const sheetform::FormArtwork artwork(options.title, options.language);
    // A template has no student pages, so the artwork is checked with an empty list.
    sheetform::checkFormsReadBack(artwork, {});
    platform::replaceOutputFile(
        options.file, [&](const std::string& path) { sheetform::writeTemplateBmp(path, artwork); },
        platform::LinkAtName::refuse);
    std::cout << std::filesystem::absolute(options.file).string() << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    // Set before anything is printed, so that it also covers the answer to an information request.
    platform::reportWriteFailuresAsErrors();
    if (program_info::answerInfoRequest(argc, argv, {"sheetform", sheetform::usage}))
        return 0;
    // Exit status 2 stands for std::invalid_argument and 1 for other failures. The narrower
    // handler must come first: std::invalid_argument is itself a std::exception, and the general
    // handler would otherwise take it and return 1.
    try {
        const sheetform::Options options = sheetform::parseOptions({argv + 1, argv + argc});
        if (options.command == sheetform::Options::Command::Forms)
            printForms(options);
        else
            drawTemplate(options);
        return 0;
    } catch (const std::invalid_argument& e) {
        std::cerr << "sheetform: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "sheetform: " << e.what() << "\n";
        return 1;
    }
}
