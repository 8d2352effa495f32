#pragma once
// The error of a protocol file that exists but cannot be read.

#include <stdexcept>
#include <string>

class TBladOdczytu : public std::runtime_error {
 public:
  // The message, in the user's locale charset, names the file and the system's reason.
  TBladOdczytu(const std::string& nazwaPliku, int kodBledu);
  int KodBledu() const { return kodBledu_; }

 private:
  int kodBledu_;
};
