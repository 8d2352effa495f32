// Names the cases of a parameter table after their `name` member, so that test
// lists read as behaviours: the last argument of INSTANTIATE_TEST_SUITE_P.
#pragma once

#include <string>

namespace testsupport {

struct CaseName {
    template <class Info>
    std::string operator()(const Info& info) const {
        return std::string(info.param.name);
    }
};

}  // namespace testsupport
