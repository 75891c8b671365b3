#include "app/core/EditorFace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(EditorFace, ConfiguredFaceOrAFixedPitchOneThatExists)
{
    using Faces = std::vector<std::string>;
    struct TCase {
        const char* name;
        std::string configured;
        Faces installed, fixed;
        std::string shown;
    };
    const Faces windowsFixed = {"Courier", "Courier New", "Fixedsys", "Lucida Console", "Terminal"};
    const Faces windows = {"Arial", "Courier", "Courier New", "Fixedsys", "Lucida Console", "Tahoma", "Terminal"};
    const Faces wineFixed = {"Nimbus Mono PS", "DejaVu Sans Mono", "Liberation Mono"};
    const Faces wine = {"DejaVu Sans", "DejaVu Sans Mono", "Liberation Mono", "Liberation Sans", "Nimbus Mono PS"};
    const std::vector<TCase> cases = {
        {"an installed face stays", "Lucida Console", windows, windowsFixed, "Lucida Console"},
        {"so does a proportional one the user chose", "Tahoma", windows, windowsFixed, "Tahoma"},
        {"the system's spelling of the face", "courier NEW", windows, windowsFixed, "Courier New"},
        {"a fixed face listed only as fixed", "Monospace", {}, {"Monospace"}, "Monospace"},
        {"a missing face: Courier New first", "Andale Mono", windows, windowsFixed, "Courier New"},
        {"then its metric twin", "Courier New", wine, wineFixed, "Liberation Mono"},
        {"an empty face is missing", "", wine, wineFixed, "Liberation Mono"},
        {"then a face with Courier's shapes",
         "Courier New",
         wine,
         {"DejaVu Sans Mono", "Nimbus Mono PS"},
         "Nimbus Mono PS"},
        {"then a common system face",
         "Courier New",
         {},
         {"Fixedsys", "DejaVu Sans Mono", "Terminal"},
         "DejaVu Sans Mono"},
        {"then the first fixed face by name", "Courier New", {}, {"Terminal", "fixedsys", "Zed Mono"}, "fixedsys"},
        {"vertical East Asian faces are left out", "Courier New", {}, {"@MS Gothic", "MS Gothic"}, "MS Gothic"},
        {"no fixed face at all", "Courier New", {"Arial", "Tahoma"}, {"@MS Gothic"}, ""},
        {"nothing listed", "Courier New", {}, {}, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EditorFaceFor(c.configured, c.installed, c.fixed), c.shown);
    }
}
