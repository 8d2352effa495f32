/*
 * Decides whether a text fits as the left part of a page footer, by printed width and by character
 * count. A FooterMeasure reads the font and works out both limits once, in its constructor, so
 * later changes to the page style or the other footer parts do not reach it. ScreenFonts supplies
 * the font and the pixel scale from one small screen device, opened at first need and kept with
 * its fonts for further measures.
 */
#include "workbooks/office/footer_measure.h"

#include <com/sun/star/awt/FontDescriptor.hpp>
#include <com/sun/star/awt/Toolkit.hpp>
#include <com/sun/star/awt/XDevice.hpp>
#include <com/sun/star/beans/XMultiPropertySet.hpp>
#include <com/sun/star/text/XText.hpp>

#include <algorithm>
#include <vector>

#include "workbooks/office/footer_text.h"
#include "workbooks/office/uno_text.h"

namespace office {

using namespace com::sun::star;
using uno::Reference;
using uno::UNO_QUERY_THROW;

namespace {

// Between the left part and the centre part, for page numbers of more digits than the
// centre part shows while it is measured.
constexpr double gapMillimetres = 6;

// The properties, asked for in one call; the names in ascending order, as the call wants them.
uno::Sequence<uno::Any> propertyValues(const Reference<uno::XInterface>& object,
                                       const std::vector<const char*>& names) {
    uno::Sequence<rtl::OUString> sequence(static_cast<sal_Int32>(names.size()));
    for (std::size_t i = 0; i < names.size(); ++i)
        sequence.getArray()[i] = rtl::OUString::createFromAscii(names[i]);
    return Reference<beans::XMultiPropertySet>(object, UNO_QUERY_THROW)
        ->getPropertyValues(sequence);
}

// The width of the footer's lines: the page less its margins and the footer's own.
double lineMillimetres(const Reference<beans::XPropertySet>& style) {
    // The order of these names fixes the indexes below: Width comes last and is read as element 4.
    const uno::Sequence<uno::Any> lengths = propertyValues(
        style, {"FooterLeftMargin", "FooterRightMargin", "LeftMargin", "RightMargin", "Width"});
    // Lengths come in hundredths of a millimetre. A width of 21000 with side margins of 2000 each
    // and no footer margins gives 170 mm.
    sal_Int32 hundredths[5] = {};
    for (sal_Int32 i = 0; i < 5; ++i)
        lengths[i] >>= hundredths[i];
    return (hundredths[4] - hundredths[0] - hundredths[1] - hundredths[2] - hundredths[3]) / 100.0;
}

// The footer's own font, as the start of its left part has it.
awt::FontDescriptor footerFont(const Reference<text::XText>& left) {
    const uno::Sequence<uno::Any> properties =
        propertyValues(left->getStart(), {"CharFontName", "CharHeight", "CharWeight"});
    awt::FontDescriptor font;
    properties[0] >>= font.Name;
    // Stays 10 if the property holds no height.
    float height = 10;
    properties[1] >>= height;
    // The descriptor takes whole heights, so 9.5 becomes 10.
    font.Height = static_cast<sal_Int16>(height + 0.5f);
    properties[2] >>= font.Weight;
    return font;
}

}  // namespace

ScreenFonts::ScreenFonts(Reference<uno::XComponentContext> context)
    : context_(std::move(context)) {}

// Both users of the device call this first; once the device exists it does nothing.
void ScreenFonts::openDevice() {
    if (device_.is())
        return;
    device_ = awt::Toolkit::create(context_)->createScreenCompatibleDevice(1, 1);
    // From pixels per metre: 3780 gives 3.78 pixels per millimetre.
    pixelsPerMillimetre_ = device_->getInfo().PixelPerMeterX / 1000.0;
}

// A font is found again only if its whole descriptor is equal; otherwise the device is asked and
// the answer kept.
Reference<awt::XFont> ScreenFonts::font(const awt::FontDescriptor& descriptor) {
    const auto known = std::find_if(fonts_.begin(), fonts_.end(),
                                    [&](const auto& font) { return font.first == descriptor; });
    if (known != fonts_.end())
        return known->second;
    openDevice();
    return fonts_.emplace_back(descriptor, device_->getFont(descriptor)).second;
}

double ScreenFonts::pixelsPerMillimetre() {
    openDevice();
    return pixelsPerMillimetre_;
}

FooterMeasure::FooterMeasure(ScreenFonts& fonts, const Reference<beans::XPropertySet>& pageStyle,
                             const Reference<sheet::XHeaderFooterContent>& footer) {
    // The font and the scale must be set before the room is computed, because printedMillimetres
    // uses both.
    font_ = fonts.font(footerFont(footer->getLeftText()));
    pixelsPerMillimetre_ = fonts.pixelsPerMillimetre();
    const rtl::OUString centre = footer->getCenterText()->getString();
    const rtl::OUString right = footer->getRightText()->getString();
    // The centre part stands in the middle of the line, so half of what it leaves free lies to its
    // left. A 170 mm line with a 20 mm centre gives (170 - 20) / 2 - 6 = 69 mm. A very wide centre
    // makes the room negative, and then holds refuses even an empty text.
    roomMillimetres_ =
        (lineMillimetres(pageStyle) - printedMillimetres(centre)) / 2 - gapMillimetres;
    characterRoom_ = leftFooterRoom(static_cast<std::size_t>(centre.getLength()),
                                    static_cast<std::size_t>(right.getLength()));
}

bool FooterMeasure::holds(const std::string& text) const {
    // The character count comes first, so a text that is too long is refused without asking the
    // engine for its width.
    return footerLength(text) <= characterRoom_ &&
           printedMillimetres(fromCp1250(text)) <= roomMillimetres_;
}

double FooterMeasure::printedMillimetres(const rtl::OUString& text) const {
    return font_->getStringWidth(text) / pixelsPerMillimetre_;
}

}  // namespace office
