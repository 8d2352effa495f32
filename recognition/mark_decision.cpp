#include "recognition/mark_decision.h"

#include "recognition/row_morphology.h"
#include "recognition/run_components.h"

namespace recognition {

namespace {

// The silhouette of the substantial ink: holes filled, opened, small components removed.
TestImg markMask(const TestImg& field) {
    TestImg mask(field);
    mask.fillWholes();
    erodeRows(mask, 5);
    dilateRows(mask, 5);
    mask.removeSmallComponents();
    return mask;
}

// One ring around one hole, each cut into four by the middle lines.
bool isCleanOutline(TestImg& ink) {
    dilateRows(ink, 2);
    erodeRows(ink, 2);
    // Counted one after the other: the first count that does not fit decides.
    const int minSize = TestImg::minimalComponentLimit;
    if (RunComponents(ink, RunComponents::Pixels::set).count(minSize) != 1 ||
        RunComponents(ink, RunComponents::Pixels::clear).count(minSize) != 2)
        return false;
    TestImg crossed(ink);
    crossed.insertMiddleLine();
    return RunComponents(crossed, RunComponents::Pixels::clear).count(minSize) == 8;
}

}  // namespace

int markVerdict(TestImg& field) {
    TestImg mask = markMask(field);
    if (mask.cardinality() < TestImg::smallComponentLimit)
        return 0;
    field *= mask;
    const int ink = field.cardinality();
    if (ink >= TestImg::filledLimit)
        return 1;
    erodeRows(mask, TestImg::maskErosionCount);
    mask *= field;
    if (mask.cardinality() >= TestImg::filledInteriorLimit)
        return 1;
    if (!isCleanOutline(field))
        return 1;
    return ink <= TestImg::unfilledLimit ? 0 : -1;
}

}  // namespace recognition
