// The cost of one slider step's whole round trip on the main window: the value change, the
// preview repaint carried through to the end, the field rewrite, the field's change event and
// the no-op assignment back. A 1000 Hz mouse sends a step each millisecond. Each slider is
// measured with Qt 6.4's painting pool as Qt makes it (as many threads as cores) and as the
// program starts it (ThreadShortage::Prepare(): one thread); the program's style fills the
// sliders' grooves in strips that Qt fills on the painting thread, so the two rows should agree.
// Later releases paint on a pool of their own, which both rows leave as it is.
#include "bench/benchsupport.h"
#include "main_window/form1.h"
#include "toolkit/controls/vslider.h"
#include "toolkit/program.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QThread>
#include <QThreadPool>

#include <cstdio>

namespace {

using namespace plix::bench;

// Counts the paint events each widget receives, to show what a step repaints.
class PaintCounter : public QObject {
public:
    QHash<QString, int> counts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++counts[watched->objectName().isEmpty()
                         ? QStringLiteral("(%1)").arg(watched->metaObject()->className())
                         : watched->objectName()];
        return false;
    }
};

void Measure(plix::Form1& form, const char* sliderName, const char* what) {
    auto* slider = form.findChild<plix::VSlider*>(QString::fromLatin1(sliderName));
    const int steps = CountFromEnvironment("PLIX_STEPS", 20000);
    int value = slider->value();
    auto step = [&] {
        value = value >= 255 ? 0 : value + 1;
        slider->setValue(value);
        QCoreApplication::processEvents(); // the repaint, carried through
    };
    for (int i = 0; i < 500; ++i)
        step();
    QElapsedTimer wall;
    wall.start();
    const double cpu0 = CpuSeconds();
    for (int i = 0; i < steps; ++i)
        step();
    const double cpu = CpuSeconds() - cpu0;
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;

    PaintCounter counter;
    for (QWidget* w : form.findChildren<QWidget*>())
        w->installEventFilter(&counter);
    form.installEventFilter(&counter);
    for (int i = 0; i < 100; ++i)
        step();
    std::printf("%-28s %-10s %8.1f us CPU/step  %8.1f us wall/step   painted per step:", what,
                QThreadPool::globalInstance()->maxThreadCount() == 1 ? "one thread" : "Qt's pool",
                cpu / steps * 1e6, elapsed / steps * 1e6);
    for (auto it = counter.counts.cbegin(); it != counter.counts.cend(); ++it)
        std::printf(" %s=%.2f", qPrintable(it.key()), it.value() / 100.0);
    std::printf("\n");
}

} // namespace

int main(int argc, char* argv[]) {
    OffscreenUnlessGiven();
    QApplication app(argc, argv);
    plix::ApplyProgramAppearance();
    plix::Form1 form;
    form.show();
    QCoreApplication::processEvents();
    std::printf("One slider step, round trip (Qt %s, %s platform)\n", qVersion(),
                qPrintable(QGuiApplication::platformName()));
    for (const auto& [slider, what] : {std::pair{"hsbGreen", "background green (4 labels)"},
                                       std::pair{"hsbgreen3", "link green (1 label)"}}) {
        QThreadPool::globalInstance()->setMaxThreadCount(QThread::idealThreadCount());
        Measure(form, slider, what);
        QThreadPool::globalInstance()->setMaxThreadCount(1);
        Measure(form, slider, what);
    }
    return 0;
}
