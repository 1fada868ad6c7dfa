#pragma once

#include "formbuilder.h"

#include <QMargins>
#include <QString>
#include <QWidget>

#include <vector>

namespace plix {

// A top-level window's stored layout: client area and its place on the screen, in twips.
struct WindowSpec {
    QString name;
    QString title;
    int clientWidth = 0;
    int clientHeight = 0;
    int x = 0;
    int y = 0;
    QString icon; // the name WindowIcon() knows it by
    // A window of text only: screen readers are told it is a dialog, so that they read its
    // labels when it opens. It stays a plain window, with no default button.
    bool readAsDialog = false;
};

// A top-level window of fixed size, built from its layout, whose client area opens at its stored
// place. Nothing in the program's windows follows their size, so none of them can be resized or
// maximized. It has no parent window: each window of the program lives on its own.
class FixedWindow : public QWidget {
    Q_OBJECT

public:
    FixedWindow(const WindowSpec& spec, const std::vector<ControlSpec>& controlsTopFirst);

    // A control of the layout by name; the layout is fixed, so a name it lacks is a fault.
    template <class T> T* control(const QString& name) const {
        T* found = findChild<T*>(name);
        if (!found)
            qFatal("%s has no control %s", qPrintable(objectName()), qPrintable(name));
        return found;
    }

    // Shown only where the program has the memory to show it (see ShowHeadroom).
    void setVisible(bool visible) override;

protected:
    // A maximized window is put back at once.
    // Users saw: where Qt draws the title bar itself on Wayland (GNOME, weston), its maximize
    //   button, offered on every window whatever its flags, maximized windows of fixed layout.
    // Upstream: none; Qt's Wayland decorations offer maximize whatever the window's flags.
    // Gate: a change of the window's state to maximized, from anywhere; where nothing offers
    //   maximize it never comes.
    // Delete when: Qt's decorations follow the window's flags.
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // On X11 a window opens at its stored place only where that keeps it, with its frame, on
    // the screen's available area; Wayland compositors place windows themselves.
    void FitOnScreen();

    // The frame margins the last fit counted with: the window manager tells them only once it
    // has framed the window, so the first fit after that counts them again, once.
    QMargins fittedWithMargins_;
    bool framedFit_ = false;
};

} // namespace plix
