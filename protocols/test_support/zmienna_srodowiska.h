#pragma once
// Sets an environment variable for the life of a test and restores it after.

#include <cstdlib>
#include <optional>
#include <string>

namespace protocols {

class ZmiennaSrodowiska {
  public:
    ZmiennaSrodowiska(const char* nazwa, const char* wartosc) : nazwa_(nazwa) {
        if (const char* stara = std::getenv(nazwa))
            stara_ = stara;
        ::setenv(nazwa, wartosc, 1);
    }
    ZmiennaSrodowiska(const ZmiennaSrodowiska&) = delete;
    ZmiennaSrodowiska& operator=(const ZmiennaSrodowiska&) = delete;
    ~ZmiennaSrodowiska() {
        if (stara_)
            ::setenv(nazwa_, stara_->c_str(), 1);
        else
            ::unsetenv(nazwa_);
    }

  private:
    const char* nazwa_;
    std::optional<std::string> stara_;
};

}  // namespace protocols
