#include "mark_decision.h"

namespace {

// The silhouette of the substantial ink: holes filled, opened, small components removed.
TestImg markMask(const TestImg& field)
{
    TestImg mask(field);
    mask.fillWholes();
    mask.erode(5, 1);
    mask.dilate(5, 1);
    mask.removeSmallComponents();
    return mask;
}

// One ring around one hole, each cut into four by the middle lines.
bool isCleanOutline(TestImg& ink)
{
    ink.dilate(2, 1);
    ink.erode(2, 1);
    const int minSize = TestImg::minimalComponentLimit;
    const int components = ink.numberOfComponents(minSize);
    const int holes = ink.numberOfInvComponents(minSize);
    TestImg crossed(ink);
    crossed.insertMiddleLine();
    const int quarters = crossed.numberOfInvComponents(minSize);
    return components == 1 && holes == 2 && quarters == 8;
}

} // namespace

int markVerdict(TestImg& field)
{
    TestImg mask = markMask(field);
    if (mask.cardinality() < TestImg::smallComponentLimit)
        return 0;
    field *= mask;
    const int ink = field.cardinality();
    if (ink >= TestImg::filledLimit)
        return 1;
    mask.erode(TestImg::maskErosionCount, 1);
    mask *= field;
    if (mask.cardinality() >= TestImg::filledInteriorLimit)
        return 1;
    if (!isCleanOutline(field))
        return 1;
    return ink <= TestImg::unfilledLimit ? 0 : -1;
}
