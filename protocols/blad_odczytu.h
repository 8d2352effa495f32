#pragma once
// The error of a protocol file that exists but cannot be read.

#include <stdexcept>
#include <string>
#include <string_view>

namespace protocols {

// The message, in the user's locale charset, names the file and the reason.
class TBladOdczytu : public std::runtime_error {
  public:
    // The reason is the system's text for the error number.
    TBladOdczytu(const std::string& nazwaPliku, int kodBledu);
    // The reason is a Windows-1250 text.
    TBladOdczytu(const std::string& nazwaPliku, std::string_view powodCp1250);
};

}  // namespace protocols
