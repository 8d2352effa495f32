/*
 * Wraps normaliseFile in an exported entry with C linkage, turning a std::exception into false and
 * its text.
 */
#include "sheetnormalise/normalise_module.h"

#include <exception>
#include <type_traits>

#include "sheetnormalise/sheet_normalise.h"

extern "C" __attribute__((visibility("default"))) bool sheetnormaliseModuleFile(
    const char* path, Space2d::Set* result, std::string* error) {
    // Assigned only once normaliseFile has returned, so a throw there leaves result untouched.
    try {
        *result = sheetnormalise::normaliseFile(path);
        return true;
    } catch (const std::exception& e) {
        *error = e.what();
        return false;
    }
}

// The entry's type is the one the loader expects.
static_assert(std::is_same_v<decltype(&sheetnormaliseModuleFile), sheetnormalise::ModuleEntry>);
