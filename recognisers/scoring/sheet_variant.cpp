/*
 * Finds the variant to score a sheet under. sheetVariant asks the sheet's numbers first, through
 * numbersVariant, and falls back on the key's only variant when they give none. An answer from the
 * numbers is not compared with the key, so it may be a variant the key lacks.
 */
#include "recognisers/scoring/sheet_variant.h"

namespace scoring {
namespace {

std::optional<int> variantValue(int value) {
    if (value >= 0 && value < variantCount)
        return value;
    return std::nullopt;
}

std::optional<int> numbersVariant(const SheetNumbers& numbers, const VariantSource& source) {
    // `variantNumber` has to be 0 to 4, as it serves, less one, as an index.
    if (!source.mapped)
        return source.variantNumber == 0 ? 0 : variantValue(numbers[source.variantNumber - 1]);
    if (const auto code = decodeSheetCode(numbers))
        return code->variant;
    return variantValue(numbers[2]);
}

}  // namespace

std::optional<int> onlyVariant(const AnswerKey& key) {
    std::optional<int> only;
    for (int v = 0; v < variantCount; ++v) {
        if (key.variant(v) == nullptr)
            continue;
        if (only)
            return std::nullopt;
        only = v;
    }
    return only;
}

std::optional<int> sheetVariant(const AnswerKey& key, const SheetNumbers* numbers,
                                const VariantSource& source) {
    if (numbers != nullptr) {
        if (const auto variant = numbersVariant(*numbers, source))
            return variant;
    } else if (!source.mapped && source.variantNumber == 0) {
        return 0;
    }
    return onlyVariant(key);
}

}  // namespace scoring
