/*
 * Appends C strings, strings and ints straight to the target and returns that same string for
 * chaining.
 */
#include "imagecore/string_append.h"

std::string& operator<<(std::string& s, const char* text) {
    // A null pointer appends nothing, since std::string must not be given one.
    if (text != nullptr)
        s += text;
    return s;
}

std::string& operator<<(std::string& s, const std::string& text) {
    return s += text;
}

std::string& operator<<(std::string& s, int value) {
    return s += std::to_string(value);
}
