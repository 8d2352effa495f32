#pragma once

#include <string>

#include "imagecore/euclidean_space.h"

// Reads a 1-bit greyscale PNG (0 = black); any other kind of PNG is refused with
// std::runtime_error.
Space2d::Set readPng(const std::string& path);

// Writes the set as a 1-bit greyscale PNG, set points black.
void writePng(const Space2d::Set& image, const std::string& path);
