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
    // it would not offer exactly those faces, fontconfig is left as it was. ALSO_FAMILIES are
    // let through too, each as the family fontconfig gives for it, as for Arial.
    static bool Apply(const std::vector<std::string>& alsoFamilies = {});

    // Where Apply() limited the faces, lets the families fontconfig gives for FAMILIES through
    // as well: for a face that only a part of Qt drawn for the desktop (a title bar) asks for,
    // named once the application object has read the desktop's settings and before Qt reads
    // the faces.
    static bool AlsoLetThrough(const std::vector<std::string>& families);

    // The rules, as a configuration text, that let through FILES alone.
    static std::string RulesFor(const std::vector<std::string>& files);

private:
    static bool applied_;
};

} // namespace plix
