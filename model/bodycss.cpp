#include "bodycss.h"

#include "bodytag.h"

namespace plix {

namespace {

std::string Hex(const Rgb& color) {
    return '#' + StartHx(color.red) + StartHx(color.green) + StartHx(color.blue);
}

} // namespace

std::string BuildBodyCss(const BodyColors& colors) {
    return "body { background-color: " + Hex(colors[0]) + "; color: " + Hex(colors[1]) +
           "; }\n"
           "a:link { color: " +
           Hex(colors[2]) +
           "; }\n"
           "a:visited { color: " +
           Hex(colors[3]) +
           "; }\n"
           "a:active { color: " +
           Hex(colors[4]) + "; }\n";
}

} // namespace plix
