#include "simulateoption.h"

#include <string_view>

namespace plix {

namespace {

constexpr std::string_view kOption = "--simulate";
constexpr std::string_view kKinds =
    "the kinds are protanopia, deuteranopia, tritanopia, achromatopsia and none";

} // namespace

SimulateOption::SimulateOption(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        std::string_view kind;
        if (argument == kOption) {
            if (i + 1 >= argc) {
                error_ = "plix-body: --simulate needs a kind: " + std::string(kKinds);
                return;
            }
            kind = argv[++i];
        } else if (argument.starts_with(kOption) && argument[kOption.size()] == '=') {
            kind = argument.substr(kOption.size() + 1);
        } else {
            continue;
        }
        const std::optional<VisionDeficiency> deficiency = VisionSimulation::FromName(kind);
        if (!deficiency) {
            error_ = "plix-body: unknown kind \"" + std::string(kind) +
                     "\" for --simulate: " + std::string(kKinds);
            return;
        }
        deficiency_ = *deficiency;
    }
}

} // namespace plix
