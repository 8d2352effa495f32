#pragma once
// Texts between the automation interface and UNO.

#include <rtl/ustring.hxx>

#include <string>
#include <string_view>

namespace office {

rtl::OUString fromCp1250(std::string_view bytes);
std::string toCp1250(const rtl::OUString& text);
std::string toUtf8(const rtl::OUString& text);
rtl::OUString fromUtf8(std::string_view text);

}  // namespace office
