#pragma once
// The user's locale for number formats, from LC_ALL, LC_NUMERIC or LANG.

#include <functional>
#include <string>

#include "workbooks/office/office.h"

namespace office {

using EnvironmentLookup = std::function<const char*(const char*)>;

// The first of LC_ALL, LC_NUMERIC and LANG that is set and not empty, such as
// pl_PL.UTF-8; Polish when none is, or when it is the plain C or POSIX locale
// (which names no language).
Locale userDefaultLocale(const EnvironmentLookup& lookup);
Locale userDefaultLocale();

}  // namespace office
