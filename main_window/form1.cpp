#include "form1.h"

#include "colorhistory.h"
#include "form1layout.h"
#include "groupcontrols.h"
#include "info_windows/form2.h"
#include "info_windows/form3.h"
#include "model/bodycss.h"
#include "model/bodytag.h"
#include "model/componenttext.h"
#include "model/contrast.h"
#include "model/pastedcolors.h"
#include "model/readablecolor.h"
#include "model/stylesheetcolors.h"
#include "pagedocument.h"
#include "toolkit/controls/actionsmenu.h"
#include "toolkit/controls/clipboard.h"
#include "toolkit/controls/colorlabel.h"
#include "toolkit/controls/line.h"
#include "toolkit/controls/modeltext.h"
#include "toolkit/controls/numberfield.h"
#include "toolkit/controls/pushbutton.h"
#include "toolkit/controls/vslider.h"
#include "toolkit/program.h"
#include "toolkit/window/singleinstance.h"
#include "visionmenu.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QMimeData>
#include <QSessionManager>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <utility>

Q_DECLARE_METATYPE(plix::PastedColors)

namespace plix {

namespace {

bool AcceptsFieldText(const QString& text) {
    return IsFieldText(text.toStdString());
}

// A color or a page whose body colors all read, else a style sheet's body colors, as a tag's
// would be; anything else is for the control to handle as typed text.
QVariant ReadPasted(const QString& text) {
    const std::string utf8 = text.toStdString();
    PastedColors pasted = ParsePastedColors(utf8);
    if (pasted.kind == PastedColors::Kind::None) {
        const auto sheet = ParseStyleSheetColors(utf8);
        if (!sheet)
            return {};
        pasted.kind = PastedColors::Kind::BodyTag;
        pasted.groups = *sheet;
    }
    return QVariant::fromValue(pasted);
}

// Where each control stands for the history: a number of its own.
int ControlNumber(int group, int component) {
    return group * kComponentCount + component;
}

} // namespace

Form1::Form1(std::unique_ptr<ScreenColorPicker> picker)
    : FixedWindow(Form1Window(), Form1Controls())
    , picker_(std::move(picker)) {
    for (int group = 0; group < kGroupCount; ++group) {
        const GroupControls& g = kGroupControls[group];
        if (g.previewRole == PreviewRole::ForeOfOneLabel)
            foreLabels_[group] = control<ColorLabel>(ModelText(g.previewLabel));
        for (int component = 0; component < kComponentCount; ++component) {
            VSlider* slider = control<VSlider>(ModelText(g.sliderNames[component]));
            NumberField* field = control<NumberField>(ModelText(g.fieldNames[component]));
            sliders_[group][component] = slider;
            fields_[group][component] = field;
            field->setAcceptor(&AcceptsFieldText);
            field->setPasteReader(&ReadPasted);
            slider->setPasteReader(&ReadPasted);
            connect(slider, &VSlider::scrolled, this,
                    [this, group, component] { SliderScroll(group, component); });
            connect(slider, &VSlider::changed, this,
                    [this, group, component] { SliderChange(group, component); });
            connect(field, &NumberField::changed, this,
                    [this, group, component] { FieldChange(group, component); });
            connect(field, &NumberField::pasteTaken, this,
                    [this, group](const QVariant& reading) { LoadPasted(group, reading); });
            connect(slider, &VSlider::pasteTaken, this,
                    [this, group](const QVariant& reading) { LoadPasted(group, reading); });
        }
    }
    startColors_ = CurrentBodyColors();
    page_ = new PageDocument(
        this, [this] { return CurrentBodyColors(); },
        [this](const BodyColors& colors) { LoadPageColors(colors); });
    // Every key and every context menu passes a control of the window or the window itself
    // first, so that the commands are there before the key is matched or the menu is made.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);

    connect(control<PushButton>(QStringLiteral("copy")), &QPushButton::clicked, this,
            &Form1::CopyClick);
    connect(control<PushButton>(QStringLiteral("exit")), &QPushButton::clicked, this,
            &Form1::ExitClick);
    connect(control<PushButton>(QStringLiteral("Help")), &QPushButton::clicked, this,
            &Form1::HelpClick);
    connect(control<PushButton>(QStringLiteral("about")), &QPushButton::clicked, this,
            &Form1::AboutClick);
    ShowContrastNotes();
    setAcceptDrops(true);
    connect(qApp, &QGuiApplication::commitDataRequest, this, &Form1::AskToEndSession);
}

// The Help and About windows have no parent, so that they outlive a main window closed through
// its frame; when the program ends they go with it.
Form1::~Form1() {
    delete help_.data();
    delete about_.data();
}

BodyColors Form1::CurrentBodyColors() const {
    BodyColors colors;
    for (int group = 0; group < kGroupCount; ++group)
        colors[group] = GroupColor(group);
    return colors;
}

Rgb Form1::GroupColor(int group) const {
    const auto& s = sliders_[group];
    return {static_cast<Component>(s[0]->value()), static_cast<Component>(s[1]->value()),
            static_cast<Component>(s[2]->value())};
}

void Form1::SliderScroll(int group, int component) {
    RunPreview(group);
    history().changed(CurrentBodyColors());
    page_->colorsChanged();
    const int value = sliders_[group][component]->value();
    // Writing the field raises its change event, which assigns the same value back: a no-op.
    // Text the field already holds is left alone, caret and selection included.
    fields_[group][component]->assign(QString::number(value));
}

void Form1::SliderChange(int group, int component) {
    SliderScroll(group, component);
}

void Form1::FieldChange(int group, int component) {
    const QString text = fields_[group][component]->text();
    if (text.isEmpty())
        return;
    // The field refuses any other text, so this always finds a component.
    const std::optional<Component> value = ParseComponentText(text.toStdString());
    if (!value)
        return;
    sliders_[group][component]->setValue(*value);
}

void Form1::RunPreview(int group) {
    using Procedure = void (Form1::*)();
    static constexpr std::array<Procedure, kGroupCount> kProcedures = {
        &Form1::ShowBgColor, &Form1::ShowTextColor, &Form1::ShowLinkColor, &Form1::ShowVLinkColor,
        &Form1::ShowALinkColor};
    (this->*kProcedures[group])();
    ShowContrastNotes();
}

void Form1::ShowContrastNotes() {
    const Rgb background = GroupColor(0);
    const Rgb text = GroupColor(1);
    for (int group = 1; group < kGroupCount; ++group) {
        const Rgb fore = GroupColor(group);
        std::string note =
            group == 1 ? ContrastNote(fore, background) : LinkContrastNote(fore, background, text);
        if (!simulation_.isNormal()) {
            const std::string_view name = VisionSimulation::Name(simulation_.deficiency());
            const Rgb seenFore = simulation_.seen(fore);
            const Rgb seenBackground = simulation_.seen(background);
            note += '\n';
            note += group == 1 ? SeenContrastNote(name, seenFore, seenBackground)
                               : SeenLinkContrastNote(name, seenFore, seenBackground,
                                                      simulation_.seen(text));
        }
        foreLabels_[group]->setNote(QString::fromStdString(note));
    }
    OfferReadableColors();
}

void Form1::SimulateVision(VisionDeficiency deficiency) {
    // Normal vision, as at every start without the option, needs nothing made before it is used.
    if (deficiency == VisionDeficiency::Normal && !vision_)
        return;
    SetUpCommands();
    vision_->choose(deficiency);
}

namespace {

// The label's own rectangle less what the lines stacked above it cover at its edges.
QRect UncoveredByLines(const QWidget* label) {
    QRect open = label->rect();
    for (const Line* line :
         label->parentWidget()->findChildren<Line*>(Qt::FindDirectChildrenOnly)) {
        const QRect covered = line->geometry().translated(-label->pos()) & label->rect();
        if (covered.isEmpty())
            continue;
        if (covered.width() > covered.height()) {
            if (covered.top() > open.center().y())
                open.setBottom(std::min(open.bottom(), covered.top() - 1));
            else
                open.setTop(std::max(open.top(), covered.bottom() + 1));
        } else if (covered.left() > open.center().x()) {
            open.setRight(std::min(open.right(), covered.left() - 1));
        } else {
            open.setLeft(std::max(open.left(), covered.right() + 1));
        }
    }
    return open;
}

} // namespace

// The labels paint their colors as seen, and the last says what they are seen with, so that a
// simulated preview is never taken for the real one.
void Form1::ShowAsSeen(VisionDeficiency deficiency) {
    simulation_ = VisionSimulation(deficiency);
    for (ColorLabel* label : foreLabels_)
        if (label)
            label->setSimulation(simulation_);
    ColorLabel* last = foreLabels_[kGroupCount - 1];
    last->setMark(simulation_.isNormal() ? QString() : VisionMenu::DisplayName(deficiency),
                  UncoveredByLines(last));
    ShowContrastNotes();
}

// A color or a body tag pasted into a field or onto a bar moves the sliders, as a user would,
// so the preview, the fields and the next Copy all follow from them.
void Form1::LoadPasted(int group, const QVariant& reading) {
    const PastedColors pasted = reading.value<PastedColors>();
    // However many groups it loads, a paste is one step to undo.
    history().begin(ColorHistory::Gesture::Load);
    if (pasted.kind == PastedColors::Kind::OneColor) {
        LoadGroupColor(group, pasted.color);
    } else {
        for (int g = 0; g < kGroupCount; ++g)
            if (pasted.groups[g])
                LoadGroupColor(g, *pasted.groups[g]);
    }
    history_->end(ColorHistory::Gesture::Load);
}

void Form1::LoadBodyColors(const BodyColors& colors) {
    for (int group = 0; group < kGroupCount; ++group)
        LoadGroupColor(group, colors[group]);
}

// A page's colors, opened or reloaded, are one step to undo.
void Form1::LoadPageColors(const BodyColors& colors) {
    history().begin(ColorHistory::Gesture::Load);
    LoadBodyColors(colors);
    history().end(ColorHistory::Gesture::Load);
}

void Form1::OpenPageAtStart(const QString& path) {
    if (page_->open(path))
        history().restart(CurrentBodyColors());
}

void Form1::LoadGroupColor(int group, const Rgb& color) {
    for (int component = 0; component < kComponentCount; ++component) {
        VSlider* slider = sliders_[group][component];
        if (slider->value() != color[component])
            slider->setValue(color[component]);
        else
            // The bar already holds the value, so it raises nothing; a field left empty
            // still shows what was loaded, as after any move of its bar.
            SliderChange(group, component);
    }
}

void Form1::ShowBgColor() {
    const ColorValue back = PackColorValue(GroupColor(0));
    for (ColorLabel* label : foreLabels_)
        if (label)
            label->setBackColor(back);
}

void Form1::ShowTextColor() {
    ShowForeColorOfGroup(1);
}
void Form1::ShowLinkColor() {
    ShowForeColorOfGroup(2);
}
void Form1::ShowVLinkColor() {
    ShowForeColorOfGroup(3);
}
void Form1::ShowALinkColor() {
    ShowForeColorOfGroup(4);
}

void Form1::ShowForeColorOfGroup(int group) {
    foreLabels_[group]->setForeColor(PackColorValue(GroupColor(group)));
}

void Form1::CopyClick() {
    ReplaceClipboardText(QString::fromStdString(BuildBodyTag(CurrentBodyColors())));
}

void Form1::CopyCssClick() {
    ReplaceClipboardText(QString::fromStdString(BuildBodyCss(CurrentBodyColors())));
}

void Form1::SetUpCommands() {
    if (history_)
        return;
    history_ = new ColorHistory(
        startColors_, [this](const BodyColors& colors) { LoadBodyColors(colors); }, this);
    // On Wayland the desktop's picker asks the portal whether it picks; the answer comes later,
    // and until then the entries say that they wait for it.
    if (!picker_)
        picker_ = ScreenColorPicker::ForThisDesktop();
    vision_ = new VisionMenu(this);
    connect(vision_, &VisionMenu::chosenChanged, this, &Form1::ShowAsSeen);
    AddCommands();
    connect(picker_.get(), &ScreenColorPicker::offerChanged, this, &Form1::OfferPicking);
    connect(picker_.get(), &ScreenColorPicker::picked, this, &Form1::LoadPicked);
    connect(picker_.get(), &ScreenColorPicker::cancelled, this, [this] { pickingGroup_ = -1; });
    OfferPicking();
}

// Every change of a color passes the history, so it is made before the first change, with the
// colors the window opened with.
ColorHistory& Form1::history() {
    SetUpCommands();
    return *history_;
}

// The commands every control of the window reaches by its keys, and its controls' menus: undo and
// redo everywhere, Copy as CSS on the Copy to Clipboard button, Pick From Screen on each group's
// controls, the nearest color that reads on the preview labels.
void Form1::AddCommands() {
    QAction* undo = history_->undoAction();
    QAction* redo = history_->redoAction();
    undo->setShortcuts(QKeySequence::Undo);
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    auto* copyTag = new QAction(this);
    copyTag->setShortcuts(QKeySequence::Copy);
    connect(copyTag, &QAction::triggered, this, &Form1::CopyClick);
    auto* copyCss = new QAction(tr("Copy as &CSS"), this);
    copyCss->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    connect(copyCss, &QAction::triggered, this, &Form1::CopyCssClick);
    const QKeySequence readableKey(Qt::CTRL | Qt::SHIFT | Qt::Key_A);
    auto* readable = new QAction(this);
    readable->setShortcut(readableKey);
    connect(readable, &QAction::triggered, this, [this] { MoveToReadableColor(FocusedGroup()); });
    auto* openPage = new QAction(tr("&Open Page\u2026"), this);
    openPage->setShortcuts(QKeySequence::Open);
    connect(openPage, &QAction::triggered, page_, &PageDocument::openFromDialog);
    auto* savePage = new QAction(tr("&Save Colors to Page"), this);
    savePage->setShortcuts(QKeySequence::Save);
    savePage->setEnabled(page_->isOpen());
    connect(savePage, &QAction::triggered, page_, &PageDocument::save);
    connect(page_, &PageDocument::openChanged, savePage, &QAction::setEnabled);
    for (QAction* action : {undo, redo, copyTag, copyCss, readable, openPage, savePage}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }

    auto* copy = control<PushButton>(QStringLiteral("copy"));
    copy->setContextMenuPolicy(Qt::ActionsContextMenu);
    copy->addActions({copyCss, openPage, savePage});
    // The key acts on the group of the control that has the focus: each group's entry holds it
    // for the group's own controls alone.
    const QKeySequence pickKey(Qt::CTRL | Qt::SHIFT | Qt::Key_P);
    for (int group = 0; group < kGroupCount; ++group) {
        pickActions_[group] = new QAction(tr("Pic&k From Screen"), this);
        pickActions_[group]->setShortcut(pickKey);
        pickActions_[group]->setShortcutContext(Qt::WidgetShortcut);
        connect(pickActions_[group], &QAction::triggered, this,
                [this, group] { PickFromScreen(group); });
    }
    for (int group = 0; group < kGroupCount; ++group) {
        for (int component = 0; component < kComponentCount; ++component) {
            VSlider* slider = sliders_[group][component];
            ActionsMenu::Attach(slider);
            slider->addActions({undo, redo, pickActions_[group]});
            fields_[group][component]->setUndoActions(undo, redo);
            fields_[group][component]->setExtraActions({pickActions_[group]});
        }
        ColorLabel* label = foreLabels_[group];
        if (!label)
            continue;
        // The label's own entry shows the window's key for it; the label never has the focus,
        // so the key acts through the window's action alone.
        readableActions_[group] = new QAction(tr("Nearest Color Meeting &AA"), label);
        readableActions_[group]->setShortcut(readableKey);
        readableActions_[group]->setShortcutContext(Qt::WidgetShortcut);
        connect(readableActions_[group], &QAction::triggered, this,
                [this, group] { MoveToReadableColor(group); });
        // The background fills the labels, so they are where it is picked from too.
        auto* pickBackground = new QAction(tr("Pick &Background From Screen"), label);
        connect(pickBackground, &QAction::triggered, this, [this] { PickFromScreen(0); });
        backgroundPickActions_ << pickBackground;
        vision_->attach(label);
        ActionsMenu::Attach(label);
        label->addActions({undo, redo, readableActions_[group], pickActions_[group], pickBackground,
                           vision_->menuAction()});
    }
    OfferReadableColors();
}

int Form1::FocusedGroup() const {
    const QWidget* focused = focusWidget();
    for (int group = 0; group < kGroupCount; ++group)
        for (int component = 0; component < kComponentCount; ++component)
            if (focused == sliders_[group][component] || focused == fields_[group][component])
                return group;
    return -1;
}

void Form1::MoveToReadableColor(int group) {
    if (group < 1 || group >= kGroupCount)
        return;
    const std::optional<Rgb> text = group == 1 ? std::nullopt : std::optional<Rgb>(GroupColor(1));
    const std::optional<Rgb> nearest = NearestReadableColor(GroupColor(group), GroupColor(0), text);
    if (!nearest)
        return;
    history().begin(ColorHistory::Gesture::Load);
    LoadGroupColor(group, *nearest);
    history_->end(ColorHistory::Gesture::Load);
}

// Offered only where the label's color does not yet read at AA on the background.
void Form1::OfferReadableColors() {
    const Rgb background = GroupColor(0);
    for (int group = 1; group < kGroupCount; ++group)
        if (readableActions_[group])
            readableActions_[group]->setVisible(ContrastHundredths(GroupColor(group), background) <
                                                kNormalTextAA);
}

void Form1::PickFromScreen(int group) {
    if (group < 0 || group >= kGroupCount || !picker_->isOffered() || picker_->isPicking())
        return;
    pickingGroup_ = group;
    // The menu the pick was chosen from closes first, as it does when its item is clicked. One
    // triggered from outside (an assistive tool's action) would otherwise stay over the screen
    // being picked from and hold the pointer, which on X11 the pick cannot then take.
    for (QWidget* popup = QApplication::activePopupWidget(); popup && popup->close();) {
        QWidget* next = QApplication::activePopupWidget();
        if (next == popup)
            break; // already closing, from a handler of its own
        popup = next;
    }
    picker_->pick();
}

// A picked color moves the group's sliders as a pasted one does: one step to undo.
void Form1::LoadPicked(const QColor& color) {
    const int group = std::exchange(pickingGroup_, -1);
    if (group < 0 || !color.isValid())
        return;
    const QColor rgb = color.toRgb();
    history().begin(ColorHistory::Gesture::Load);
    LoadGroupColor(group, {static_cast<Component>(rgb.red()), static_cast<Component>(rgb.green()),
                           static_cast<Component>(rgb.blue())});
    history_->end(ColorHistory::Gesture::Load);
}

// Offered where the desktop lets the program read the screen and no pick is under way; where it
// does not, the entry says why.
void Form1::OfferPicking() {
    const bool offered = picker_->isOffered();
    const bool enabled = offered && !picker_->isPicking();
    const QString why = offered ? QString() : picker_->whyNot();
    QList<QAction*> actions = backgroundPickActions_;
    for (QAction* action : pickActions_)
        actions << action;
    for (QAction* action : actions) {
        action->setEnabled(enabled);
        action->setToolTip(why);
    }
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    using Gesture = ColorHistory::Gesture;
    if (watched != this && TakeDroppedPage(event))
        return true;
    const QEvent::Type type = event->type();
    if (!history_) {
        if (type == QEvent::ShortcutOverride || type == QEvent::KeyPress ||
            type == QEvent::ContextMenu) {
            SetUpCommands();
        } else if (type == QEvent::Paint && !commandsPlanned_) {
            // Posted while the first frame is painted, so run once it is out.
            commandsPlanned_ = true;
            QTimer::singleShot(0, this, &Form1::SetUpCommands);
        }
    }
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::InputMethod:
    case QEvent::FocusOut:
        break;
    default:
        return FixedWindow::eventFilter(watched, event);
    }
    for (int group = 0; group < kGroupCount; ++group) {
        for (int component = 0; component < kComponentCount; ++component) {
            const int number = ControlNumber(group, component);
            if (watched == sliders_[group][component]) {
                switch (type) {
                case QEvent::MouseButtonPress:
                case QEvent::MouseButtonDblClick:
                    history().begin(Gesture::Pointer, number);
                    break;
                case QEvent::MouseButtonRelease:
                    if (history_)
                        history_->end(Gesture::Pointer, number);
                    break;
                case QEvent::KeyPress:
                case QEvent::Wheel:
                    history().begin(Gesture::Keys, number);
                    break;
                default:
                    break;
                }
                return false;
            }
            if (watched == fields_[group][component]) {
                if (type == QEvent::KeyPress || type == QEvent::InputMethod)
                    history().begin(Gesture::Field, number);
                else if (type == QEvent::FocusOut && history_)
                    history_->end(Gesture::Field, number);
                return false;
            }
        }
    }
    return FixedWindow::eventFilter(watched, event);
}

bool Form1::TakeDroppedPage(QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto* drop = static_cast<QDropEvent*>(event);
    const QMimeData* dragged = drop->mimeData();
    if (!dragged || !dragged->hasUrls())
        return false;
    const QList<QUrl> urls = dragged->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return false;
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop) {
        const QString path = urls.first().toLocalFile();
        // The drag's source waits for the drop to end; the page opens, and may ask, after that.
        QMetaObject::invokeMethod(
            this, [this, path] { page_->open(path); }, Qt::QueuedConnection);
    }
    return true;
}

void Form1::dragEnterEvent(QDragEnterEvent* event) {
    if (!TakeDroppedPage(event))
        FixedWindow::dragEnterEvent(event);
}

void Form1::dragMoveEvent(QDragMoveEvent* event) {
    if (!TakeDroppedPage(event))
        FixedWindow::dragMoveEvent(event);
}

void Form1::dropEvent(QDropEvent* event) {
    if (!TakeDroppedPage(event))
        FixedWindow::dropEvent(event);
}

void Form1::closeEvent(QCloseEvent* event) {
    if (!closingAgreed_ && page_->isModified()) {
        if (!page_->mayDiscard()) {
            event->ignore();
            return;
        }
        closingAgreed_ = true;
    }
    FixedWindow::closeEvent(event);
}

// On X11 with a session manager; the end of the session waits for the answer, and Cancel
// cancels it.
void Form1::AskToEndSession(QSessionManager& manager) {
    if (!page_->isModified() || !manager.allowsInteraction())
        return;
    const bool agreed = page_->mayDiscard();
    manager.release();
    if (agreed)
        closingAgreed_ = true;
    else
        manager.cancel();
}

void Form1::ExitClick() {
    if (!closingAgreed_ && page_->isModified()) {
        if (!page_->mayDiscard())
            return;
        closingAgreed_ = true;
    }
    close();
    EndProgram();
}

void Form1::HelpClick() {
    ShowSingleInstance(help_);
}

void Form1::AboutClick() {
    ShowSingleInstance(about_);
}

} // namespace plix
