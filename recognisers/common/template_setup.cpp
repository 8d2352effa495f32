/*
 * Runs the template setup and, when it throws a runtime error for which there is a ring weight
 * hint, leaves that hint pending and passes the same exception on.
 */
#include "recognisers/common/template_setup.h"

#include <stdexcept>
#include <string>

#include "recognisers/common/next_step.h"
#include "recognition/template_weight.h"
#include "recognition/test_img.h"

namespace recognisers {

void setupFromTemplate() {
    try {
        TestImg::setup(300);
    } catch (const std::runtime_error&) {
        const std::string weight = recognition::ringWeightHint(TestImg::wzorzec);
        if (weight.empty())
            throw;
        // Pending after the exception has left its scope.
        const NextStep hint(weight);
        // The caught exception is not counted as uncaught when hint is built; this rethrow raises
        // the count, so the destructor of hint keeps the text.
        throw;
    }
}

}  // namespace recognisers
