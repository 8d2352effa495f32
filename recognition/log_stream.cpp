#include "log_stream.h"

std::ofstream out;
