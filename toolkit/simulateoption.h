#pragma once

#include "model/visionsimulation.h"

#include <string>

namespace plix {

// The command line's --simulate KIND (or --simulate=KIND): the preview drawn as a color vision
// deficiency shows it from the start. The last one given counts; every other argument is left to
// Qt. Read before the application object is made, so a wrong kind needs no display.
class SimulateOption {
public:
    SimulateOption(int argc, const char* const* argv);

    bool isValid() const { return error_.empty(); }
    VisionDeficiency deficiency() const { return deficiency_; }
    // One line, without its line end, that names the kinds; empty where the option is valid.
    const std::string& error() const { return error_; }

private:
    VisionDeficiency deficiency_ = VisionDeficiency::Normal;
    std::string error_;
};

} // namespace plix
