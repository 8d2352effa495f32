/*
 * Loads the normalisation module from the program's own directory, looks up its entry function and
 * calls it, turning a failure at any of these steps into an exception.
 */
#include "converters/module_normaliser.h"

#include <dlfcn.h>

#include <stdexcept>

#include "platform/program_location.h"
#include "sheetnormalise/normalise_module.h"

namespace converters {

namespace {

sheetnormalise::ModuleEntry loadEntry() {
    const std::string path =
        (platform::ownProgramDirectory() / sheetnormalise::moduleFileName).string();
    // RTLD_NOW resolves the module's functions at once, so an unresolved one is reported here and
    // not in the middle of a picture. The handle is never closed, because the entry has to stay
    // callable.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        throw std::runtime_error("cannot load the sheet normalisation: " + std::string(dlerror()));
    auto* entry = reinterpret_cast<sheetnormalise::ModuleEntry>(
        dlsym(module, sheetnormalise::moduleEntryName));
    if (!entry)
        throw std::runtime_error("cannot load the sheet normalisation: " + path + " has no entry " +
                                 sheetnormalise::moduleEntryName);
    return entry;
}

}  // namespace

Space2d::Set normaliseThroughModule(const std::string& path) {
    // Loaded by the first call and kept for later ones. If loading throws, the variable stays
    // uninitialised and the next call tries again.
    static const sheetnormalise::ModuleEntry entry = loadEntry();
    Space2d::Set result;
    std::string error;
    if (!entry(path.c_str(), &result, &error))
        throw std::runtime_error(error);
    return result;
}

}  // namespace converters
