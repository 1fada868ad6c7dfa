/*
 * Looks a control up by name in the table of the window it belongs to, for its place or its
 * accessible name. An unknown name ends the process through qFatal, so callers need not check the
 * result.
 */
#include "layoutplaces.h"

#include "info_windows/form2.h"
#include "info_windows/form3.h"
#include "main_window/form1layout.h"

namespace plix::e2e {

namespace {

// The form numbers don't follow the enum's order: Help is Form3 and About is Form2.
std::vector<ControlSpec> Controls(LayoutWindow window) {
    switch (window) {
    case LayoutWindow::Main:
        return Form1Controls();
    case LayoutWindow::Help:
        return Form3Controls();
    case LayoutWindow::About:
        return Form2Controls();
    }
    return {};
}

} // namespace

QRect PlaceOf(LayoutWindow window, const char* control) {
    const QRect place = ControlPlace(Controls(window), QString::fromLatin1(control));
    // An empty rectangle counts as not found, so a control laid out with no width or height stops
    // the test too.
    if (place.isEmpty())
        qFatal("the layout has no control %s", control);
    return place;
}

QString AccessibleNameOf(LayoutWindow window, const char* control) {
    for (const ControlSpec& spec : Controls(window))
        if (spec.name == QLatin1String(control))
            // Without a name of its own, a button is known by its caption.
            return spec.accessibleName.isEmpty() ? spec.caption : spec.accessibleName;
    qFatal("the layout has no control %s", control);
}

} // namespace plix::e2e
