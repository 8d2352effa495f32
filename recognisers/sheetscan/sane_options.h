#pragma once

#include <sane/sane.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace scanning {

using OptionSetting = std::pair<std::string, std::string>;

// Splits "name=value;name=value" into its settings; empty pieces are skipped.
// Throws std::runtime_error for a piece without "=".
std::vector<OptionSetting> parseOptionList(std::string_view text);

// Sets the device option of that name from its text form (yes/no for flags,
// decimal numbers, strings as given). Throws std::runtime_error with a clear
// message when the device has no such option or refuses the value.
void setOption(SANE_Handle device, std::string_view name, std::string_view value);

// The current value of a string option, or nothing when the device has none.
std::optional<std::string> stringOption(SANE_Handle device, std::string_view name);

// The current value of a number option (whole or fixed-point), or nothing when the device has
// none or it is not active.
std::optional<double> numberOption(SANE_Handle device, std::string_view name);

// Asks the device for 1-bit line art: the line-art mode, or grey at depth 1.
// False when the device offers a mode or depth choice without a 1-bit setting.
bool selectLineArt(SANE_Handle device);

// For a device without line art: the grey mode at depth 8, or colour when it has no grey mode.
// False when its modes include neither.
bool selectGreyOrColour(SANE_Handle device);

// Sets the resolution the device offers nearest to `dpi`, when it has a resolution option.
void selectResolution(SANE_Handle device, int dpi);

}  // namespace scanning
