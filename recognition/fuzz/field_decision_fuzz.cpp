// Arbitrary field images through the word-wise operators and decision and through their
// pixel-by-pixel references: any difference stops the run.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "imagecore/test_support/neighbourhood_operations.h"
#include "recognition/mark_decision.h"
#include "recognition/row_morphology.h"
#include "recognition/test_img.h"
#include "recognition/test_support/pointwise_field.h"

namespace {

// The measures of 300 dpi: setup() in a directory without a template stops right after them.
bool measuresSet() {
    const std::filesystem::path previous = std::filesystem::current_path();
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "field_fuzz_empty";
    std::filesystem::create_directories(empty);
    std::filesystem::current_path(empty);
    try {
        TestImg::setup(300);
    } catch (const std::string&) {
    }
    std::filesystem::current_path(previous);
    return true;
}

void expectSame(const Space2d::Set& a, const Space2d::Set& b) {
    for (std::size_t i = 0; i < a.length; ++i)
        if (a.words[i] != b.words[i])
            std::abort();
}

}  // namespace

// Byte 0 chooses the operator counts; the rest are the field's rows, bit x of a row's bytes in
// file order being pixel x.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool ready = measuresSet();
    static_cast<void>(ready);
    if (size < 1)
        return 0;
    TestImg field(TestImg::fldSpaceCR, true);
    const std::size_t bytes = std::min<std::size_t>(size - 1, field.length * 4);
    for (std::size_t i = 0; i < bytes; ++i)
        field.words[i / 4] |= uint32_t{data[1 + i]} << (8 * (i % 4));
    const int n = data[0] & 7;

    TestImg a(field), b(field);
    expectSame(a.fillWholes(), pointwise::fillWholes(b));
    a = field, b = field;
    expectSame(a.removeSmallComponents(), pointwise::removeSmallComponents(b));
    a = field, b = field;
    expectSame(
        a.clearMargins(n).dilateX8(n % 3).erodeSX8(1 + n % 2),
        pointwise::erodeSX8(pointwise::dilateX8(pointwise::clearMargins(b, n), n % 3), 1 + n % 2));
    a = field, b = field;
    recognition::erodeRows(a, n);
    expectSame(a, imagecore::erode(b, n, 1));
    a = field, b = field;
    recognition::dilateRows(a, n);
    expectSame(a, imagecore::dilate(b, n, 1));
    a = field, b = field;
    if (recognition::markVerdict(a) != pointwise::markVerdict(b))
        std::abort();
    return 0;
}
