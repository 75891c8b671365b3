#include "app/core/EditorFace.h"

#include <algorithm>
#include <cctype>

namespace {

bool SameFace(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

const std::string* FindFace(const std::vector<std::string>& faces, const std::string& face)
{
    for (const std::string& f : faces)
        if (SameFace(f, face)) return &f;
    return nullptr;
}

// Fixed-pitch faces in the order they stand in for a missing one.
const char* const kFixedFaces[] = {
    "Courier New",    "Liberation Mono", "Cousine",                                      // Courier New's metrics
    "Nimbus Mono PS", "Nimbus Mono L",   "FreeMono",                                     // Courier's shapes
    "Consolas",       "Lucida Console",  "DejaVu Sans Mono", "Bitstream Vera Sans Mono", // common system faces
    "Noto Sans Mono", "Noto Mono",       "Ubuntu Mono",      "Menlo",
    "Monaco",         "Monospace",
};

std::string Lower(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

std::string EditorFaceFor(const std::string& configured, const std::vector<std::string>& installed,
                          const std::vector<std::string>& installedFixed)
{
    if (!configured.empty()) {
        if (const std::string* f = FindFace(installed, configured)) return *f;
        if (const std::string* f = FindFace(installedFixed, configured)) return *f;
    }
    for (const char* face : kFixedFaces)
        if (const std::string* f = FindFace(installedFixed, face)) return *f;
    // Any other fixed-pitch face; Windows lists its vertical variants of
    // East Asian faces with a leading '@', which are not for a text editor.
    const std::string* best = nullptr;
    for (const std::string& f : installedFixed) {
        if (f.empty() || f[0] == '@') continue;
        if (!best || Lower(f) < Lower(*best)) best = &f;
    }
    return best ? *best : std::string();
}
