#pragma once

#include <string>
#include <vector>

namespace plix {

// Every window draws with Arial or the face fontconfig gives in its place, yet Qt asks
// fontconfig for every installed face at start and builds its font database from all of them:
// on a machine with a few thousand faces that is most of the work before the first paint.
// Before the application object is made, this makes fontconfig's current configuration one
// that reads the system's and the user's configuration as before (hinting, antialiasing,
// subpixel order and aliases all still apply) and lets through only the files of the family
// fontconfig gives for Arial, regular and bold. It is made in memory; nothing is written.
class DrawnFaces {
public:
    // Run before the application object is made. Where the configuration cannot be made, or
    // it would not offer exactly those faces, fontconfig is left as it was.
    static bool Apply();

    // The rules, as a configuration text, that let through FILES alone.
    static std::string RulesFor(const std::vector<std::string>& files);
};

} // namespace plix
