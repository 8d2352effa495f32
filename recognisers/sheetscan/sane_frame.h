#pragma once

#include <sane/sane.h>

#include <vector>

namespace scanning {

// Reads the frame of a started page to its end into `data` (appended), with
// its parameters in `frame`. Returns SANE_STATUS_EOF when the frame is
// complete, otherwise the status that stopped it.
SANE_Status readFrame(SANE_Handle device, SANE_Parameters& frame, std::vector<unsigned char>& data);

}  // namespace scanning
