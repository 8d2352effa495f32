// Hand-written inputs of the scoring (answer key, corrections, sheet map, records) from any bytes:
// each is read or refused with an InputError, and what is read can be scored.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "recognisers/scoring/answer_key.h"
#include "recognisers/scoring/corrections.h"
#include "recognisers/scoring/exam_results.h"
#include "recognisers/scoring/input_text.h"
#include "recognisers/scoring/records.h"
#include "recognisers/scoring/sheet_map.h"

namespace {

// A key that does not depend on the fuzzed bytes, so scoring is reached even when they make no
// valid key.
const scoring::AnswerKey& fixedKey() {
    // Parsed once, on the first call. The text must stay valid: an InputError from here would be
    // swallowed by the try around scoreExam and nothing would be scored.
    static const scoring::AnswerKey key = scoring::readAnswerKey(
        "pytania = 5\nujemne = 0.5\nwariant 0 = A B CD E -\nwariant 1 = B A E CD A\n", "klucz.txt");
    return key;
}

}  // namespace

// The same bytes go to each reader in turn. Only InputError is caught, so another exception
// escapes and stops the fuzzer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const scoring::AnswerKey key = scoring::readAnswerKey(text, "klucz.txt");
        // Grading full marks against the maximum exercises the thresholds just read; the result
        // itself is dropped.
        for (const auto& variant : key.variants) {
            if (variant)
                scoring::gradeFor(key, scoring::maximumOf(key, *variant),
                                  scoring::maximumOf(key, *variant));
        }
    } catch (const scoring::InputError&) {
    }
    // Stays empty when the text is refused, so scoring still runs, then without a map.
    scoring::SheetMap map;
    try {
        map.add(scoring::readSheetMap(text, "karty.csv"));
    } catch (const scoring::InputError&) {
    }
    scoring::Corrections corrections{"poprawki.txt", {}};
    try {
        corrections = scoring::readCorrections(text, "poprawki.txt");
    } catch (const scoring::InputError&) {
    }
    // Stands outside a try: bad records must not throw, not even an InputError.
    const scoring::Records records = scoring::readRecords(text, "records.txt", 1);
    scoring::ExamOptions options;
    options.threads = 1;
    try {
        scoring::scoreExam(fixedKey(), records, map, corrections, options);
    } catch (const scoring::InputError&) {
    }
    return 0;
}
