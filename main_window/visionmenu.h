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
// entries choose how the preview is drawn, Normal Vision first and at start. The submenu and its
// entries are made only when a menu that holds it is first asked for, so a run that never opens
// one never pays for them.
class VisionMenu : public QObject {
    Q_OBJECT

public:
    explicit VisionMenu(QWidget* window);

    // The submenu's entry, to add to the actions of each control that offers it; attach(), made
    // before the control's context menu is attached, makes the submenu as that menu is asked for.
    QAction* menuAction() const { return entry_; }
    void attach(QWidget* control);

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
