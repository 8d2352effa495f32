// Appending the text form of a value to a string: text << "x=" << 3 << '\n'.
#pragma once

#include <sstream>
#include <string>

template <class T>
std::string& operator<<(std::string& s, const T& value) {
    std::ostringstream text;
    text << value;
    return s += text.str();
}

std::string& operator<<(std::string& s, const char* text);
std::string& operator<<(std::string& s, const std::string& text);
std::string& operator<<(std::string& s, int value);
