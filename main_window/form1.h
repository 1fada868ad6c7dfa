#pragma once

#include "model/colorgroup.h"
#include "model/visionsimulation.h"
#include "platform/screencolorpicker.h"
#include "toolkit/window/fixedwindow.h"

#include <QPointer>
#include <QVariant>

class QAction;
class QSessionManager;

#include <array>
#include <memory>

namespace plix {

class ColorHistory;
class PageDocument;
class ColorLabel;
class Form2;
class Form3;
class NumberField;
class PushButton;
class VisionMenu;
class VSlider;

// The main window: fifteen sliders hold the five colors; the number fields and the preview
// labels only show them, and a number typed into a field moves its slider.
class Form1 : public FixedWindow {
    Q_OBJECT

public:
    // The picker takes colors off the screen for Pick From Screen: the desktop's own, made with
    // the commands, unless another is given.
    explicit Form1(std::unique_ptr<ScreenColorPicker> picker = nullptr);
    ~Form1() override;

    // The five colors as the sliders hold them, in tag order.
    BodyColors CurrentBodyColors() const;

    // Draws the preview as the deficiency shows it, as its entry of Simulate Color Vision does.
    void SimulateVision(VisionDeficiency deficiency);
    // Opens a page given on the command line: its colors are where the window starts, with
    // nothing to undo. A page that does not open says why, and the window stays as it was.
    void OpenPageAtStart(const QString& path);

protected:
    // Tells the history which gesture each change of a slider or field belongs to, and sets up
    // the commands after the first frame or at the first key or menu, whichever comes first; a
    // local file dropped on a field or a slider opens as a page, as it does on the rest of the
    // window.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // While a page is open with unsaved colors, closing asks first.
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void SliderScroll(int group, int component);
    void SliderChange(int group, int component);
    void FieldChange(int group, int component);

    void ShowBgColor();
    void ShowTextColor();
    void ShowLinkColor();
    void ShowVLinkColor();
    void ShowALinkColor();
    void ShowForeColorOfGroup(int group);
    void RunPreview(int group);
    void ShowContrastNotes();
    void ShowAsSeen(VisionDeficiency deficiency);

    void LoadPasted(int group, const QVariant& reading);
    void LoadGroupColor(int group, const Rgb& color);
    void LoadBodyColors(const BodyColors& colors);
    void LoadPageColors(const BodyColors& colors);
    // A dragged or dropped event's local file to open as a page; true where it has one.
    bool TakeDroppedPage(QEvent* event);
    void AskToEndSession(QSessionManager& manager);

    // The undo history, the picker and the commands with their keys and menu entries: none of
    // them is needed to draw the window, so they are made once it has been drawn, or as soon as
    // anything uses them. Done once; a later call does nothing.
    void SetUpCommands();
    ColorHistory& history();
    void AddCommands();
    void CopyCssClick();
    // The group of the control that has the focus, where it is one of a group's.
    int FocusedGroup() const;
    void MoveToReadableColor(int group);
    void OfferReadableColors();
    void PickFromScreen(int group);
    void LoadPicked(const QColor& color);
    void OfferPicking();

    void CopyClick();
    void ExitClick();
    void HelpClick();
    void AboutClick();

    Rgb GroupColor(int group) const;

    std::array<std::array<VSlider*, kComponentCount>, kGroupCount> sliders_{};
    std::array<std::array<NumberField*, kComponentCount>, kGroupCount> fields_{};
    // Each group's preview label, by group: txtcolor .. txtcolor4; none for the background,
    // which fills them all.
    std::array<ColorLabel*, kGroupCount> foreLabels_{};
    // For each group with a preview label, the label's offer of the nearest color that reads.
    std::array<QAction*, kGroupCount> readableActions_{};
    // Each group's Pick From Screen, in its controls' menus and for its key; and the
    // background's, in every preview label's menu.
    std::array<QAction*, kGroupCount> pickActions_{};
    QList<QAction*> backgroundPickActions_;
    std::unique_ptr<ScreenColorPicker> picker_;
    int pickingGroup_ = -1;
    // The colors the window opened with, where the history starts.
    BodyColors startColors_{};
    bool commandsPlanned_ = false;
    ColorHistory* history_ = nullptr;
    VisionMenu* vision_ = nullptr;
    // How the preview is drawn; the colors themselves are always the sliders'.
    VisionSimulation simulation_;
    PageDocument* page_ = nullptr;
    // The user agreed to end with the colors as they are: a close asked again asks nothing.
    bool closingAgreed_ = false;
    QPointer<Form3> help_;
    QPointer<Form2> about_;
};

} // namespace plix
