#include "sheetnormalise/sheet_picture.h"

#include <cerrno>
#include <cmath>
#include <new>
#include <stdexcept>

#include "imagecore/largest_sheet.h"
#include "sheetnormalise/corner_joins.h"
#include "sheetnormalise/enlarged_threshold.h"
#include "sheetnormalise/sheet_normalise.h"

namespace sheetnormalise {

namespace {

// Sauvola's threshold varies slowly over the page, so it is computed on the picture reduced 4 times
// (a sixteenth of the work) and enlarged back. Its window reaches 10 reduced pixels each way (40 at
// 300 dpi): wider than half a solid 48-pixel marker, whose inside would otherwise be taken for
// paper. 0.35 is the usual weight of the local contrast. A picture enlarged from under about 190
// dpi has its thin lines spread thin and pale; a lower weight keeps them whole (measured on
// generated sheets at 150 dpi: rings broken into pieces read as filled marks at 0.35; at 200 dpi
// the lower weight makes the box frames heavy enough to read as gone-over outlines). A picture
// reduced by area from 400 dpi and more can leave a thin ring as single pixels joined corner to
// corner, which the recogniser takes for a broken ring, and so for a mark (measured at 600 dpi);
// such corners are joined side to side. A lower weight would have thickened the ring, but made
// the number boxes read wrong. An enlarged picture is sharpened first: the scanner's blur at under
// 300 dpi leaves the slanted parts of a thin ring pale, so they came out thinner than its straight
// parts, and the recogniser's mask trimmed them into a chain of corner-to-corner pixels, read as a
// mark (measured at 200 and 150 dpi; a lower weight alone made the number boxes read wrong).
constexpr int thresholdReduction = 4;
constexpr int sauvolaHalfWindow = 10;
constexpr float sauvolaFactor = 0.35f;
constexpr float enlargedSauvolaFactor = 0.3f;
constexpr double enlargedFrom = 1.6;  // the enlargement from which the lower weight is used
constexpr double reducedFrom = 0.75;  // the reduction from which corners are joined
constexpr int sharpeningHalfWidth = 2;
constexpr float sharpeningFraction = 0.5f;
constexpr int smallestSide = thresholdReduction * (2 * sauvolaHalfWindow + 3);  // what it needs
// A grey picture made from a clean 1-bit one: black where at least half of the area was black.
constexpr int cleanGreyThreshold = 128;

PixHandle checked(PIX* pix, const std::string& name, const char* step) {
    if (pix == nullptr && errno == ENOMEM)
        throw std::bad_alloc();
    if (pix == nullptr)
        throw std::runtime_error(name + ": " + step + " failed");
    return PixHandle(pix);
}

double statedOrSheetDpi(double dpi) {
    return dpi > 0 ? dpi : sheetDpi;
}

bool isSheetDpi(double dpi) {
    return std::fabs(dpi - sheetDpi) < 0.5;
}

void requireTakenResolution(double dpiX, double dpiY, const std::string& name) {
    const auto taken = [](double dpi) { return dpi > lowestDpi - 0.5 && dpi < highestDpi + 0.5; };
    if (!taken(dpiX) || !taken(dpiY))
        throw std::runtime_error(name + " is scanned at " + std::to_string(std::lround(dpiX)) +
                                 " x " + std::to_string(std::lround(dpiY)) +
                                 " dpi; sheets are taken at 150 to 1200 dpi");
}

// The picture without a colour map: a two-colour one stays 1-bit.
PixHandle withoutColourMap(PIX* source, const std::string& name) {
    if (pixGetColormap(source) == nullptr)
        return PixHandle(pixClone(source));
    const int type = pixGetDepth(source) == 1 ? REMOVE_CMAP_TO_BINARY : REMOVE_CMAP_BASED_ON_SRC;
    return checked(pixRemoveColormap(source, type), name, "removing the colour map");
}

// Grey, 8 bits, 0 = black: colour by its luminance, so coloured ink stays dark.
PixHandle greyOf(PIX* source, const std::string& name) {
    switch (pixGetDepth(source)) {
        case 1:
            return checked(pixConvert1To8(nullptr, source, 255, 0), name, "widening to grey");
        case 8:
            return PixHandle(pixClone(source));
        case 16:
            return checked(pixConvert16To8(source, L_MS_BYTE), name, "reducing 16-bit grey");
        case 32:
            return checked(pixConvertRGBToGray(source, 0, 0, 0), name, "reducing colour to grey");
        default:
            return checked(pixConvertTo8(source, 0), name, "reducing to 8-bit grey");
    }
}

bool nearlyEqual(double a, double b) {
    return std::fabs(a - b) < 1e-3;
}

bool enlarges(double scaleX, double scaleY) {
    return (scaleX > 1 || scaleY > 1) && !(nearlyEqual(scaleX, 1) && nearlyEqual(scaleY, 1));
}

// Grey resampled by scaleX x scaleY: area averaging when reducing, linear interpolation when
// enlarging.
PixHandle scaledGrey(PixHandle grey, double scaleX, double scaleY, const std::string& name) {
    if (nearlyEqual(scaleX, 1) && nearlyEqual(scaleY, 1))
        return grey;
    if (nearlyEqual(scaleX, 0.5) && nearlyEqual(scaleY, 0.5))
        return checked(pixScaleAreaMap2(grey.get()), name, "reducing by 2");
    if (scaleX < 1 && scaleY < 1)
        return checked(
            pixScaleAreaMap(grey.get(), static_cast<float>(scaleX), static_cast<float>(scaleY)),
            name, "reducing");
    return checked(
        pixScaleGrayLI(grey.get(), static_cast<float>(scaleX), static_cast<float>(scaleY)), name,
        "enlarging");
}

// A 1-bit picture at another resolution: grey by area (Leptonica's fast path for a whole
// reduction), then black where at least half was black.
PixHandle rescaledBlackAndWhite(PIX* source, double scaleX, double scaleY,
                                const std::string& name) {
    PixHandle grey;
    if (std::fabs(scaleX - scaleY) < 1e-3 && scaleX < 1 && scaleX >= 1.0 / 16)
        grey = checked(pixScaleToGray(source, static_cast<float>(scaleX)), name, "reducing");
    else
        grey = scaledGrey(greyOf(source, name), scaleX, scaleY, name);
    return checked(pixThresholdToBinary(grey.get(), cleanGreyThreshold), name, "thresholding");
}

// Black where the grey is darker than Sauvola's threshold around it.
Space2d::Set thresholdedGrey(PIX* grey, float factor, const std::string& name) {
    const int width = pixGetWidth(grey);
    const int height = pixGetHeight(grey);
    if (width < smallestSide || height < smallestSide)
        throw std::runtime_error(name + " is too small for a sheet");
    const PixHandle half = checked(pixScaleAreaMap2(grey), name, "reducing for the threshold");
    const PixHandle quarter =
        checked(pixScaleAreaMap2(half.get()), name, "reducing for the threshold");
    PIX* reducedThreshold = nullptr;
    pixSauvolaBinarize(quarter.get(), sauvolaHalfWindow, factor, 1, nullptr, nullptr,
                       &reducedThreshold, nullptr);
    // Short of memory, Leptonica can return success without the threshold.
    const PixHandle threshold = checked(reducedThreshold, name, "thresholding");
    return thresholdedByEnlargedMap(grey, threshold.get());
}

}  // namespace

void requireTaken(int width, int height, double dpiX, double dpiY, const std::string& name) {
    dpiX = statedOrSheetDpi(dpiX);
    dpiY = statedOrSheetDpi(dpiY);
    if (isSheetDpi(dpiX) && isSheetDpi(dpiY))
        return;
    requireTakenResolution(dpiX, dpiY, name);
    const auto atSheetDpi = [](int pixels, double dpi) {
        return static_cast<std::uint64_t>(std::llround(pixels * (sheetDpi / dpi)));
    };
    const std::uint64_t sheetWidth = atSheetDpi(width, dpiX);
    const std::uint64_t sheetHeight = atSheetDpi(height, dpiY);
    imagecore::requireWithinLargestSheet(sheetWidth, sheetHeight, name + " at 300 dpi");
}

Space2d::Set sheetPicture(PIX* picture, double dpiX, double dpiY, const std::string& name) {
    requireTaken(pixGetWidth(picture), pixGetHeight(picture), dpiX, dpiY, name);
    dpiX = statedOrSheetDpi(dpiX);
    dpiY = statedOrSheetDpi(dpiY);
    const PixHandle plain = withoutColourMap(picture, name);
    PIX* source = plain.get();
    const double scaleX = sheetDpi / dpiX;
    const double scaleY = sheetDpi / dpiY;
    if (pixGetDepth(source) == 1) {
        if (isSheetDpi(dpiX) && isSheetDpi(dpiY))
            return setOfPix(source);
        return setOfPix(rescaledBlackAndWhite(source, scaleX, scaleY, name).get());
    }
    PixHandle grey = scaledGrey(greyOf(source, name), scaleX, scaleY, name);
    if (enlarges(scaleX, scaleY))
        grey = checked(pixUnsharpMaskingGray(grey.get(), sharpeningHalfWidth, sharpeningFraction),
                       name, "sharpening");
    const bool enlargedMuch = scaleX > enlargedFrom || scaleY > enlargedFrom;
    Space2d::Set image =
        thresholdedGrey(grey.get(), enlargedMuch ? enlargedSauvolaFactor : sauvolaFactor, name);
    if (scaleX < reducedFrom || scaleY < reducedFrom)
        joinCornerToCornerPixels(image);
    return image;
}

}  // namespace sheetnormalise
