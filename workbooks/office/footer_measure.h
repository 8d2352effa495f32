#pragma once
// How the left part of a sheet's page footer prints: the room it has, from the footer's left
// edge to a little before the centre part begins, and how wide a text prints in the footer's
// own font, measured by the engine on a device of the screen.

#include <com/sun/star/awt/FontDescriptor.hpp>
#include <com/sun/star/awt/XDevice.hpp>
#include <com/sun/star/awt/XFont.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/sheet/XHeaderFooterContent.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace office {

// The engine's fonts on a device of the screen, each asked for once for all the workbooks of
// the engine.
class ScreenFonts {
  public:
    explicit ScreenFonts(
        com::sun::star::uno::Reference<com::sun::star::uno::XComponentContext> context);

    com::sun::star::uno::Reference<com::sun::star::awt::XFont> font(
        const com::sun::star::awt::FontDescriptor& descriptor);
    double pixelsPerMillimetre();

  private:
    void openDevice();

    com::sun::star::uno::Reference<com::sun::star::uno::XComponentContext> context_;
    com::sun::star::uno::Reference<com::sun::star::awt::XDevice> device_;
    double pixelsPerMillimetre_ = 1;
    std::vector<std::pair<com::sun::star::awt::FontDescriptor,
                          com::sun::star::uno::Reference<com::sun::star::awt::XFont>>>
        fonts_;
};

class FooterMeasure {
  public:
    FooterMeasure(
        ScreenFonts& fonts,
        const com::sun::star::uno::Reference<com::sun::star::beans::XPropertySet>& pageStyle,
        const com::sun::star::uno::Reference<com::sun::star::sheet::XHeaderFooterContent>& footer);

    // Whether the text (Windows-1250) as the left part prints within its room and keeps the
    // whole footer within the characters of an Excel 97 footer.
    bool holds(const std::string& text) const;

  private:
    double printedMillimetres(const rtl::OUString& text) const;

    com::sun::star::uno::Reference<com::sun::star::awt::XFont> font_;
    double pixelsPerMillimetre_ = 1;
    double roomMillimetres_ = 0;
    std::size_t characterRoom_ = 0;
};

}  // namespace office
