// What Simulate Color Vision costs while the colors move: one slider step's whole round trip
// (value, preview repaint carried through, field rewrite, the notes) with each deficiency chosen,
// side by side with the same step with normal vision; and one switch of the choice, carried
// through to the repainted labels and their notes, to set beside a frame of the display.
#include "bench/benchsupport.h"
#include "main_window/form1.h"
#include "toolkit/controls/vslider.h"
#include "toolkit/program.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

using namespace plix::bench;

template <class Step> void Report(const char* what, const char* kind, int steps, Step step) {
    for (int i = 0; i < 500; ++i)
        step(i);
    QElapsedTimer wall;
    wall.start();
    const double cpu0 = CpuSeconds();
    for (int i = 0; i < steps; ++i)
        step(i);
    const double cpu = CpuSeconds() - cpu0;
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    std::printf("%-30s %-14s %8.1f us CPU  %8.1f us wall\n", what, kind, cpu / steps * 1e6,
                elapsed / steps * 1e6);
}

} // namespace

int main(int argc, char* argv[]) {
    OffscreenUnlessGiven();
    QApplication app(argc, argv);
    plix::ApplyProgramAppearance();
    plix::Form1 form;
    form.show();
    QCoreApplication::processEvents();
    std::printf("Simulate Color Vision, per step (Qt %s, %s platform)\n", qVersion(),
                qPrintable(QGuiApplication::platformName()));
    using plix::VisionDeficiency;
    const std::pair<VisionDeficiency, const char*> kinds[] = {
        {VisionDeficiency::Normal, "normal vision"},
        {VisionDeficiency::Protanopia, "protanopia"},
        {VisionDeficiency::Deuteranopia, "deuteranopia"},
        {VisionDeficiency::Tritanopia, "tritanopia"},
        {VisionDeficiency::Achromatopsia, "achromatopsia"}};
    const int steps = CountFromEnvironment("PLIX_STEPS", 20000);
    for (const auto& [sliderName, what] :
         {std::pair{"hsbGreen", "background green (4 labels)"},
          std::pair{"hsbgreen5", "alink green (the named label)"}}) {
        auto* slider = form.findChild<plix::VSlider*>(QString::fromLatin1(sliderName));
        for (const auto& [deficiency, kind] : kinds) {
            form.SimulateVision(deficiency);
            QCoreApplication::processEvents();
            Report(what, kind, steps, [slider](int i) {
                slider->setValue(i % 256);
                QCoreApplication::processEvents();
            });
        }
    }
    form.SimulateVision(VisionDeficiency::Normal);
    Report("switching the choice", "each in turn", steps / 10, [&form, &kinds](int i) {
        form.SimulateVision(kinds[i % 5].first);
        QCoreApplication::processEvents();
    });
    return 0;
}
