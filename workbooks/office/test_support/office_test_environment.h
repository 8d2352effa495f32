#pragma once
// One office engine for a whole test program, on a pipe of its own; started
// when a test first asks for it. Programs the tests start afterwards find it
// through TABULIS_OFFICE_PIPE.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "workbooks/office/office.h"

namespace testsupport {

class OfficeEnvironment : public ::testing::Environment {
  public:
    void TearDown() override { engine_.reset(); }

    static office::Engine& engine() {
        if (!engine_) {
            engine_ = std::make_unique<office::Engine>();
            engine_->connect();
            setenv("TABULIS_OFFICE_PIPE", engine_->pipeName().c_str(), 1);
        }
        return *engine_;
    }

  private:
    static inline std::unique_ptr<office::Engine> engine_;
};

}  // namespace testsupport
