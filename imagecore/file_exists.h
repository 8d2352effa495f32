#pragma once

#include <string>

// True when the status of the path can be read (an existing, reachable file or directory).
bool FileExists(std::string name);
