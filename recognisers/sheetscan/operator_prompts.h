#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace scanning {

struct DeviceEntry {
    std::string name;
    std::string description;
};

// The device the operator picks from a numbered list (interactive), otherwise
// the first. Empty when there is none or the operator made no valid choice.
std::string chooseDevice(const std::vector<DeviceEntry>& devices, bool interactive,
                         std::istream& answers, std::ostream& prompts);

// Asks the operator at a flatbed for the next sheet: true for Enter, false for q or end of input.
bool operatorWantsSheet(std::istream& answers, std::ostream& prompts);

}  // namespace scanning
