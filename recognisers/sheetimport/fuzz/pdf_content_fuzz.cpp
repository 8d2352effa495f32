// Feeds PDF objects to the page reader in a PDF laid out around them: the input is the bodies of
// the objects, each ended by a line "%%obj", object 1 the catalogue. Offsets, the table of
// cross-references and every stream's /Length are made right, so that changes to content, filter
// chains, image dictionaries and data reach the drawing of the pages rather than poppler's repair
// of a broken file.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "imagecore/fuzz/fuzz_input_file.h"
#include "recognisers/sheetimport/fuzz/first_pages.h"

namespace {

constexpr std::string_view objectEnd = "\n%%obj\n";

// The body with the /Length of its stream, if it has one, set to the bytes between "stream" and
// "endstream".
std::string withStreamLength(std::string body) {
    const std::size_t start = body.find("stream\n");
    const std::size_t length = body.find("/Length ");
    if (start == std::string::npos || length == std::string::npos || length > start)
        return body;
    const std::size_t end = body.rfind("\nendstream");
    const std::size_t data = start + 7;
    const std::size_t bytes =
        end == std::string::npos || end < data ? body.size() - data : end - data;
    const std::size_t digits = length + 8;
    const std::size_t after = body.find_first_not_of("0123456789", digits);
    body.replace(digits, (after == std::string::npos ? body.size() : after) - digits,
                 std::to_string(bytes));
    return body;
}

std::string laidOut(std::string_view input) {
    std::string pdf = "%PDF-1.5\n";
    std::vector<std::size_t> offsets;
    while (!input.empty()) {
        const std::size_t end = input.find(objectEnd);
        const std::string_view body = input.substr(0, end);
        offsets.push_back(pdf.size());
        pdf += std::to_string(offsets.size()) + " 0 obj\n" + withStreamLength(std::string(body)) +
               "\nendobj\n";
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + objectEnd.size());
    }
    const std::size_t table = pdf.size();
    pdf += "xref\n0 " + std::to_string(offsets.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        char entry[32];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        pdf += entry;
    }
    pdf += "trailer\n<< /Size " + std::to_string(offsets.size() + 1) +
           " /Root 1 0 R >>\nstartxref\n" + std::to_string(table) + "\n%%EOF\n";
    return pdf;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string pdf = laidOut({reinterpret_cast<const char*>(data), size});
    sheetimport::readFirstPages(
        imagecore::fuzzInputFile(reinterpret_cast<const uint8_t*>(pdf.data()), pdf.size()));
    return 0;
}
