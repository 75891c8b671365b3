#pragma once
#include <string>

// The user name that the system's setup recorded for this account.
std::string SetupUserName();
