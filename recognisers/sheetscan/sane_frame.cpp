/*
 * Collects the data of one SANE frame by calling sane_read until its status is no longer good.
 */
#include "recognisers/sheetscan/sane_frame.h"

#include <array>

namespace scanning {

SANE_Status readFrame(SANE_Handle device, SANE_Parameters& frame,
                      std::vector<unsigned char>& data) {
    if (const SANE_Status status = sane_get_parameters(device, &frame); status != SANE_STATUS_GOOD)
        return status;
    std::array<SANE_Byte, 32768> buffer;
    for (;;) {
        SANE_Int length = 0;
        const SANE_Status status =
            sane_read(device, buffer.data(), static_cast<SANE_Int>(buffer.size()), &length);
        if (status != SANE_STATUS_GOOD)
            return status;
        // A read may deliver fewer bytes than the buffer holds, so only the reported length is
        // kept.
        data.insert(data.end(), buffer.begin(), buffer.begin() + length);
    }
}

}  // namespace scanning
