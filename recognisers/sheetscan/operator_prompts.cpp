/*
 * Asks the scanner operator questions over streams passed in by the caller, so the dialogue also
 * works without a terminal.
 */
#include "recognisers/sheetscan/operator_prompts.h"

#include <charconv>

namespace scanning {

std::string chooseDevice(const std::vector<DeviceEntry>& devices, bool interactive,
                         std::istream& answers, std::ostream& prompts) {
    if (devices.empty())
        return {};
    if (!interactive)
        return devices.front().name;
    prompts << "Scanners:\n";
    for (std::size_t i = 0; i < devices.size(); ++i)
        prompts << "  " << i + 1 << ": " << devices[i].name << " (" << devices[i].description
                << ")\n";
    prompts << "Choose a scanner [1-" << devices.size() << ", Enter for 1]: " << std::flush;
    std::string answer;
    // End of input counts as no choice, unlike an empty line, which takes the first device.
    if (!std::getline(answers, answer))
        return {};
    if (answer.empty())
        return devices.front().name;
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(answer.data(), answer.data() + answer.size(), number);
    // The whole line must be a number in range: with two devices, "0", "3", "2x" and " 2" give an
    // empty name.
    if (error != std::errc() || end != answer.data() + answer.size() || number < 1 ||
        number > devices.size())
        return {};
    return devices[number - 1].name;
}

bool operatorWantsSheet(std::istream& answers, std::ostream& prompts) {
    prompts << "Put a sheet on the scanner and press Enter to scan it, or q and Enter to finish: "
            << std::flush;
    std::string answer;
    if (!std::getline(answers, answer))
        return false;
    // Only the first character decides, so "quit" finishes while "x" scans.
    return answer.empty() || (answer.front() != 'q' && answer.front() != 'Q');
}

}  // namespace scanning
