#pragma once

#include "model/visionsimulation.h"

#include <QObject>
#include <QString>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

namespace plix {

// Simulate Color Vision: a submenu of the preview labels' context menus whose five exclusive
// entries choose how the preview is drawn, Normal Vision first and at start. It is made with the
// main window's other commands, once the window has been drawn or as soon as one is used.
class VisionMenu : public QObject {
    Q_OBJECT

public:
    explicit VisionMenu(QWidget* window);

    // The submenu's entry, to add to the actions of each control that offers it.
    QAction* menuAction() const { return entry_; }

    VisionDeficiency chosen() const { return chosen_; }
    // Checks the deficiency's entry, as a click on it does.
    void choose(VisionDeficiency deficiency);

    // The deficiency's name as the program shows it: "Deuteranopia".
    static QString DisplayName(VisionDeficiency deficiency);

signals:
    void chosenChanged(VisionDeficiency deficiency);

private:
    void build();

    QWidget* window_;
    QAction* entry_;
    QMenu* menu_ = nullptr;
    QActionGroup* choices_ = nullptr;
    VisionDeficiency chosen_ = VisionDeficiency::Normal;
};

} // namespace plix
