#pragma once
#include <string>

// Adds one entry to err.txt beside the program: the date and time, " - "
// and `message`. A log that cannot be written is not reported.
void AppendErrorLog(const std::string& message);
