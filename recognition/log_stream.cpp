/*
 * Defines the single stream object that the header declares for everyone.
 */
#include "recognition/log_stream.h"

std::ofstream out;
