/*
 * Decides pixel by pixel whether a field on a sheet is marked. fieldVerdict cuts a square out of
 * the sheet, thickens the ink for some table entries and passes the result to markVerdict, which
 * isolates the box and weighs the ink in it. The operators change the image they are given and
 * return it, so calls can be nested and run from the inside out. The field grid and the limits
 * come from TestImg, whose measures must be set first.
 */
#include "recognition/test_support/pointwise_field.h"

#include "imagecore/test_support/neighbourhood_operations.h"
#include "imagecore/test_support/test_images.h"
#include "recognition/acyclic_configs.h"
#include "recognition/window.h"

namespace pointwise {

namespace {

using imagecore::xOf, imagecore::yOf, recognition::forEachWindowCell, recognition::windowPattern;

using Point = Space2d::Point;

int width(const TestImg& image) {
    return image.space().width;
}
int rows(const TestImg& image) {
    return image.space().paddedBitWidth[1];
}

}  // namespace

TestImg& setMargins(TestImg& image) {
    const Space2d& grid = image.space();
    const int w = width(image);
    const int h = rows(image);
    // Without this an empty grid would lead to coordinates of -1.
    if (w == 0 || h == 0)
        return image;
    for (int x = 0; x < w; ++x) {
        image.insert(grid.pointAt(x, 0));
        image.insert(grid.pointAt(x, h - 1));
    }
    for (int y = 0; y < h; ++y) {
        image.insert(grid.pointAt(0, y));
        image.insert(grid.pointAt(w - 1, y));
    }
    return image;
}

// Pass i clears the frame i pixels in from the edge. The bounds checks let n exceed the image
// size, which simply clears everything.
TestImg& clearMargins(TestImg& image, int n) {
    const Space2d& grid = image.space();
    const int w = width(image);
    const int h = rows(image);
    for (int i = 0; i < n; ++i) {
        for (int x = i; x < w; ++x) {
            if (i < h) {
                image.erase(grid.pointAt(x, i));
                image.erase(grid.pointAt(x, h - 1 - i));
            }
        }
        for (int y = i; y < h; ++y) {
            if (i < w) {
                image.erase(grid.pointAt(i, y));
                image.erase(grid.pointAt(w - 1 - i, y));
            }
        }
    }
    return image;
}

// Both lines lie at half the width, so the cross is centred only on a square image such as a
// field; the check keeps the horizontal line inside other shapes.
TestImg& insertMiddleLine(TestImg& image) {
    const Space2d& grid = image.space();
    const int c = width(image) / 2;
    for (int i = 0; i < rows(image); ++i) {
        image.insert(grid.pointAt(c, i));
        if (i < width(image) && c < rows(image))
            image.insert(grid.pointAt(i, c));
    }
    return image;
}

TestImg& fillWholes(TestImg& image) {
    TestImg background(image);
    background.invert();
    // The frame joins all background that reaches the edge into one component. Extracting that one
    // and inverting it leaves the shapes with their holes filled, but ink on the outermost pixels
    // is lost.
    setMargins(background);
    image.clearAll();
    imagecore::extractComponentTo(background, image);
    image.invert();
    return image;
}

TestImg& removeSmallComponents(TestImg& image) {
    // Components are used up from this copy, while image loses just the small ones. The scratch
    // image lies on the field grid, so image must as well.
    TestImg work(image);
    TestImg component(TestImg::fldSpaceCR, true);
    for (int size = imagecore::extractComponentTo(work, component); size != 0;
         size = imagecore::extractComponentTo(work, component)) {
        if (size < TestImg::smallComponentLimit)
            image -= component;
        // Emptied so that the next subtraction concerns one component only.
        component.clearAll();
    }
    return image;
}

TestImg& dilateX8(TestImg& image, int n) {
    const Space2d& grid = image.space();
    for (int iteration = 0; iteration < n; ++iteration) {
        // Growth is collected apart, so pixels added in this iteration do not spread further until
        // the next.
        TestImg grown(image.space, true);
        for (Point p : image)
            forEachWindowCell(grid, xOf(grid, p), yOf(grid, p),
                              [&](Point cell) { grown.insert(cell); });
        image += grown;
    }
    return image;
}

TestImg& erodeSX8(TestImg& image, int n) {
    const Space2d& grid = image.space();
    for (int iteration = 0; iteration < n; ++iteration) {
        // Border pixels are chosen from the unchanged image, which limits each iteration to one
        // layer. The pattern is then read afresh for each candidate, so an erased neighbour
        // already counts as missing.
        TestImg candidates(image.space, true);
        for (Point p : image) {
            bool border = false;
            forEachWindowCell(grid, xOf(grid, p), yOf(grid, p),
                              [&](Point cell) { border |= !image.contains(cell); });
            if (border)
                candidates.insert(p);
        }
        for (Point p : candidates)
            if (acyclicConfigsD2[windowPattern(image, xOf(grid, p), yOf(grid, p))])
                image.erase(p);
    }
    return image;
}

TestImg cutOut(const Space2d::Set& sheet, int x, int y) {
    const Space2d& grid = sheet.space();
    const int fs = TestImg::fieldSize;
    TestImg field(TestImg::fldSpaceCR, true);
    for (int i = 0; i < fs; ++i)
        for (int j = 0; j < fs; ++j) {
            // With a field size of 96 the square spans x - 48 to x + 47, and the sheet pixel (x,
            // y) lands on (48, 48).
            const int sx = x - fs / 2 + i;
            const int sy = y - fs / 2 + j;
            if (sx >= 0 && sy >= 0 && sx < grid.width && sy < grid.paddedBitWidth[1] &&
                sheet.contains(grid.pointAt(sx, sy)))
                field.insert(field.space().pointAt(i, j));
        }
    return field;
}

// Returns 1 for a mark, 0 for no mark and -1 when the ink amount leaves it open.
int markVerdict(TestImg& field) {
    TestImg mask(field);
    fillWholes(mask);
    // Eroding first drops parts too thin to survive; the dilation then restores the bulk of the
    // box.
    imagecore::dilate(imagecore::erode(mask, 5, 1), 5, 1);
    removeSmallComponents(mask);
    if (mask.cardinality() < TestImg::smallComponentLimit)
        return 0;
    // From here on only ink within the box area counts.
    field *= mask;
    const int ink = field.cardinality();
    if (ink >= TestImg::filledLimit)
        return 1;
    // Shrinking the mask takes the outline out of the count, so ink left in the interior points to
    // a mark.
    imagecore::erode(mask, TestImg::maskErosionCount, 1);
    mask *= field;
    if (mask.cardinality() >= TestImg::filledInteriorLimit)
        return 1;
    // Dilating before eroding closes small gaps in the outline, which would otherwise upset the
    // counts below.
    imagecore::erode(imagecore::dilate(field, 2, 1), 2, 1);
    const int minSize = TestImg::minimalComponentLimit;
    const int components = imagecore::numberOfComponents(field, minSize);
    const int holes = imagecore::numberOfInvComponents(field, minSize);
    TestImg crossed(field);
    insertMiddleLine(crossed);
    const int quarters = imagecore::numberOfInvComponents(crossed, minSize);
    // A bare outline is one component with two background regions, outside and inside; the cross
    // splits each into four, making eight. Any other structure counts as a mark.
    if (components != 1 || holes != 2 || quarters != 8)
        return 1;
    // Uses the ink counted before the gaps were closed: at 300 dpi up to 960 gives 0, and 961 to
    // 1279 gives -1.
    return ink <= TestImg::unfilledLimit ? 0 : -1;
}

int fieldVerdict(const Space2d::Set& sheet, int index, int x, int y) {
    TestImg field = cutOut(sheet, x, y);
    // Entries 0 to 8 and those from 272 on get thickened ink. The margins of the copy are cleared
    // before it grows, and adding it to the field keeps every original pixel.
    if (index < 9 || index > 271) {
        TestImg thickened(field);
        erodeSX8(dilateX8(clearMargins(thickened, 2), 2), 1);
        field += thickened;
    }
    return markVerdict(field);
}

}  // namespace pointwise
