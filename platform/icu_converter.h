// An ICU character-set converter owned by a handle: closed when the handle goes.
#pragma once

#include <unicode/ucnv.h>

#include "platform/owned_handle.h"

namespace platform {

using IcuConverter = OwnedHandle<UConverter, ucnv_close>;

}  // namespace platform
