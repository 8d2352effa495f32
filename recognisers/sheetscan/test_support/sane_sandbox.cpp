/*
 * Prepares the configuration directory that tests pass to SANE as SANE_CONFIG_DIR, keeping the
 * machine's own scanner setup out.
 */
#include "recognisers/sheetscan/test_support/sane_sandbox.h"

#include "testsupport/files.h"

namespace scanning {

SaneSandbox::SaneSandbox() {
    std::filesystem::create_directory(configDir());
    testsupport::writeFile(configDir() / "dll.conf", "test\npnm\n");
    testsupport::writeFile(configDir() / "test.conf", "number_of_devices 1\n");
}

}  // namespace scanning
