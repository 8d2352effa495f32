#pragma once

#include <exception>
#include <string>

// The message the recognisers' guarded entry gives for this failure, without
// writing it to standard output or the log.
std::string failureMessage(const std::exception_ptr& failure);
