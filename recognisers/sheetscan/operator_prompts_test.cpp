/*
 * Checks the operator dialogue by feeding typed answers from string streams and comparing the
 * returned values and the prompt text. The device list is shared by the ChooseDevice tests and is
 * constant, so they do not affect each other.
 */
#include "recognisers/sheetscan/operator_prompts.h"

#include <gtest/gtest.h>

#include <sstream>

namespace scanning {

namespace {

const std::vector<DeviceEntry> devices = {{"test:0", "Noname frontend-tester"},
                                          {"pnm:0", "Noname PNM reader"}};

TEST(ChooseDevice, WithoutTerminalTakesTheFirstDeviceAndAsksNothing) {
    // The waiting answer would pick the second device, so getting "test:0" shows that it was not
    // used.
    std::istringstream answers("2\n");
    std::ostringstream prompts;
    EXPECT_EQ(chooseDevice(devices, false, answers, prompts), "test:0");
    EXPECT_EQ(prompts.str(), "");
    EXPECT_EQ(chooseDevice({}, false, answers, prompts), "");
}

TEST(ChooseDevice, OperatorPicksFromNumberedList) {
    struct Case {
        const char* answer;
        const char* chosen;
    };
    // In order: a valid number, plain Enter, a number past the end, text that is no number, and
    // end of input.
    const Case cases[] = {{"2\n", "pnm:0"}, {"\n", "test:0"}, {"3\n", ""}, {"x\n", ""}, {"", ""}};
    for (const auto& c : cases) {
        std::istringstream answers(c.answer);
        std::ostringstream prompts;
        EXPECT_EQ(chooseDevice(devices, true, answers, prompts), c.chosen) << c.answer;
        EXPECT_EQ(
            prompts.str(),
            "Scanners:\n  1: test:0 (Noname frontend-tester)\n  2: pnm:0 (Noname PNM reader)\n"
            "Choose a scanner [1-2, Enter for 1]: ");
    }
}

TEST(OperatorWantsSheet, EnterScansQuitOrEndOfInputFinishes) {
    // Two empty lines scan, "q" finishes, and the fourth call meets the end of input.
    std::istringstream answers("\n\nq\n");
    std::ostringstream prompts;
    EXPECT_TRUE(operatorWantsSheet(answers, prompts));
    EXPECT_TRUE(operatorWantsSheet(answers, prompts));
    EXPECT_FALSE(operatorWantsSheet(answers, prompts));
    EXPECT_FALSE(operatorWantsSheet(answers, prompts));
    EXPECT_NE(prompts.str().find("press Enter to scan"), std::string::npos);
}

}  // namespace

}  // namespace scanning
