#pragma once
#include <string>
#include <vector>

// The face the editor shows for the configured one. The configured face when
// the system has it (`installed`, compared without regard to case); else the
// first of a list of common fixed-pitch faces that the system has among
// `installedFixed` (Courier New and its metric twins first, so that the text
// keeps its width); else the first of `installedFixed` in alphabetical
// order; empty when the system lists no fixed-pitch face at all (the caller
// then asks for the system's own fixed-pitch family). The setting itself is
// not changed: once the face is installed, the editor shows it again.
std::string EditorFaceFor(const std::string& configured, const std::vector<std::string>& installed,
                          const std::vector<std::string>& installedFixed);
