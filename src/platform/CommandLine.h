#pragma once
#include <string>
#include <string_view>
#include <vector>

// The program and its arguments of a command line. Blanks and tabs separate
// the words; double quotes group blanks into a word (and "" gives an empty
// one); inside quotes a backslash makes the next double quote or backslash
// literal, any other backslash stays, as it does outside quotes. A line of
// blanks gives no words.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);
