/*
 * Offers the choice of how the preview is drawn. A context menu request on an attached control
 * runs build(), which makes the submenu once and hangs it on entry_. A click on an entry and a
 * call from outside both go through choose(), and chosenChanged is emitted only when the choice
 * differs from chosen_, which holds it even before there is a menu.
 */
#include "visionmenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QWidget>

#include <array>

namespace plix {

namespace {

constexpr std::array<VisionDeficiency, kVisionDeficiencyCount> kChoices = {
    VisionDeficiency::Normal, VisionDeficiency::Protanopia, VisionDeficiency::Deuteranopia,
    VisionDeficiency::Tritanopia, VisionDeficiency::Achromatopsia};

QString EntryText(VisionDeficiency deficiency) {
    switch (deficiency) {
    case VisionDeficiency::Normal:
        return VisionMenu::tr("&Normal Vision");
    case VisionDeficiency::Protanopia:
        return VisionMenu::tr("&Protanopia");
    case VisionDeficiency::Deuteranopia:
        return VisionMenu::tr("&Deuteranopia");
    case VisionDeficiency::Tritanopia:
        return VisionMenu::tr("&Tritanopia");
    case VisionDeficiency::Achromatopsia:
        return VisionMenu::tr("&Achromatopsia");
    }
    return {};
}

} // namespace

VisionMenu::VisionMenu(QWidget* window)
    : QObject(window)
    , window_(window)
    , entry_(new QAction(tr("Simulate Color &Vision"), this)) {}

QString VisionMenu::DisplayName(VisionDeficiency deficiency) {
    QString text = EntryText(deficiency);
    // Drops the mark of the shortcut letter: "&Tritanopia" becomes "Tritanopia".
    return text.remove(u'&');
}

void VisionMenu::attach(QWidget* control) {
    connect(control, &QWidget::customContextMenuRequested, this, &VisionMenu::build);
}

void VisionMenu::build() {
    if (menu_)
        return;
    // The window owns it, so it is styled as the window's other menus are.
    menu_ = new QMenu(window_);
    choices_ = new QActionGroup(menu_);
    choices_->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (VisionDeficiency deficiency : kChoices) {
        auto* choice = new QAction(EntryText(deficiency), choices_);
        choice->setCheckable(true);
        choice->setChecked(deficiency == chosen_);
        connect(choice, &QAction::triggered, this, [this, deficiency] { choose(deficiency); });
        menu_->addAction(choice);
    }
    entry_->setMenu(menu_);
}

void VisionMenu::choose(VisionDeficiency deficiency) {
    // The enum's value is the index into the actions, so kChoices must list the values in the
    // enum's order, from 0. setChecked() does not emit triggered, so choose() is not entered
    // again. Before build() there are no actions, and build() checks the entry for chosen_ itself.
    if (choices_)
        choices_->actions().at(static_cast<int>(deficiency))->setChecked(true);
    if (deficiency == chosen_)
        return;
    chosen_ = deficiency;
    emit chosenChanged(deficiency);
}

} // namespace plix
