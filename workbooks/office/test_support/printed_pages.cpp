/*
 * Runs command line programs and turns their output into page counts, sizes and lines. A workbook
 * is first printed to a PDF, and the document class then reads that file in its constructor, so
 * later queries start no program. A program that exits with a status other than zero raises an
 * exception with its error output.
 */
#include "workbooks/office/test_support/printed_pages.h"

#include <sstream>
#include <stdexcept>

#include "testsupport/program_run.h"

namespace office::inspect {

namespace {

std::string run(const std::string& program, const std::vector<std::string>& arguments) {
    const testsupport::ProgramResult result = testsupport::runProgram(program, arguments);
    if (result.status != 0)
        throw std::runtime_error(program + " failed: " + result.err);
    return result.out;
}

// A separator at the end adds no empty part: "a\nb\n" gives two parts.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);)
        parts.push_back(part);
    return parts;
}

// The text after "<key>:" and the blanks that follow it, on the line starting with the key.
std::string field(const std::string& line, const std::string& key) {
    // rfind from position 0 tests only the start of the line.
    if (line.rfind(key + ":", 0) != 0)
        return {};
    const std::size_t value = line.find_first_not_of(' ', key.size() + 1);
    return value == std::string::npos ? std::string() : line.substr(value);
}

}  // namespace

void printToPdf(const std::vector<std::string>& workbooks, const std::filesystem::path& directory) {
    // A profile of its own keeps this run apart from an office that is already running. The
    // directory must be absolute, since it is pasted into a file URL.
    std::vector<std::string> arguments{
        "-env:UserInstallation=file://" + (directory / "office-profile").string(),
        "--headless",
        "--invisible",
        "--norestore",
        "--convert-to",
        "pdf",
        "--outdir",
        directory.string()};
    arguments.insert(arguments.end(), workbooks.begin(), workbooks.end());
    run("/usr/bin/soffice", arguments);
    for (const std::string& workbook : workbooks) {
        const std::filesystem::path pdf =
            directory / std::filesystem::path(workbook).filename().replace_extension(".pdf");
        // A zero exit status alone does not prove that a PDF was written.
        if (!std::filesystem::exists(pdf))
            throw std::runtime_error("the office printed no " + pdf.string());
    }
}

PdfDocument::PdfDocument(const std::filesystem::path& path) {
    // Without a "Pages:" line the count stays 0.
    for (const std::string& line : split(run("/usr/bin/pdfinfo", {path.string()}), '\n'))
        if (const std::string pages = field(line, "Pages"); !pages.empty())
            pageCount_ = std::stoi(pages);
    // pdfinfo lists sizes page by page only when given a page range, so the count is needed first.
    // The text after the colon is kept.
    const std::string last = std::to_string(pageCount_);
    for (const std::string& line :
         split(run("/usr/bin/pdfinfo", {"-f", "1", "-l", last, path.string()}), '\n'))
        if (line.rfind("Page ", 0) == 0 && line.find(" size:") != std::string::npos)
            pageSizes_.push_back(line.substr(line.find_first_not_of(' ', line.find(':') + 1)));
    // pdftotext ends every page with a form feed.
    for (const std::string& page :
         split(run("/usr/bin/pdftotext", {"-layout", path.string(), "-"}), '\f'))
        pages_.push_back(split(page, '\n'));
}

}  // namespace office::inspect
