#pragma once
// One office engine for a whole test program, on a pipe of its own; started
// when a test first asks for it. Programs the tests start find it through
// TABULIS_OFFICE_PIPE.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

#include "office.h"

namespace testsupport {

class OfficeEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        const std::string pipe = "tabulis2-test-" + std::to_string(getpid());
        setenv("TABULIS_OFFICE_PIPE", pipe.c_str(), 1);
    }
    void TearDown() override { engine_.reset(); }

    static office::Engine& engine() {
        if (!engine_) {
            engine_ = std::make_unique<office::Engine>();
            engine_->connect();
        }
        return *engine_;
    }

  private:
    static inline std::unique_ptr<office::Engine> engine_;
};

}  // namespace testsupport
