// The main window's 47 controls as stock Qt widgets at the same places, in the same style and
// fonts, with no icons and no logic: what the program's start-up is measured against.
#include "main_window/form1layout.h"
#include "toolkit/appearance/programstyle.h"
#include "toolkit/controls/line.h"
#include "toolkit/program.h"
#include "toolkit/window/twips.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

using namespace plix;

namespace {

// The program's style with Fusion's own scroll bars. With Qt 6.4 the program fills their grooves
// in strips, the same pixels, only so that no fill goes to Qt's threads: the program's doing, as
// its thread settings are (ThreadShortage, which this leaves out too), not the controls'.
class FloorStyle : public ProgramStyle {
public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override {
        if (control == CC_ScrollBar)
            QProxyStyle::drawComplexControl(control, option, painter, widget);
        else
            ProgramStyle::drawComplexControl(control, option, painter, widget);
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ApplyProgramAppearance();
    QApplication::setStyle(new FloorStyle);
    const WindowSpec spec = Form1Window();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Same controls"));
    window.setGeometry(TwipsRect(spec.x, spec.y, spec.clientWidth, spec.clientHeight));
    QHash<QString, QWidget*> byName;
    for (const ControlSpec& c : Form1Controls()) {
        QWidget* parent = c.container.isEmpty() ? &window : byName.value(c.container);
        QWidget* w = nullptr;
        switch (c.kind) {
        case ControlKind::Slider: {
            auto* bar = new QScrollBar(Qt::Vertical, parent);
            bar->setRange(0, c.maximum);
            bar->setPageStep(20);
            bar->setValue(c.value);
            w = bar;
            break;
        }
        case ControlKind::NumberField:
            w = new QLineEdit(c.caption, parent);
            break;
        case ControlKind::Frame:
            w = new QGroupBox(c.caption, parent);
            break;
        case ControlKind::Label:
        case ControlKind::PictureBox: {
            auto* label = new QLabel(c.caption, parent);
            label->setAlignment(c.alignment);
            label->setAutoFillBackground(true);
            QPalette palette = label->palette();
            palette.setColor(QPalette::Window, Qt::white);
            label->setPalette(palette);
            w = label;
            break;
        }
        case ControlKind::Line: {
            auto* line = new QFrame(parent);
            line->setFrameShape(c.y == c.y2 ? QFrame::HLine : QFrame::VLine);
            w = line;
            break;
        }
        case ControlKind::PushButton:
            w = new QPushButton(c.caption, parent);
            break;
        }
        w->setFont(ProgramFont(c.font.value_or(DefaultFontSpec())));
        if (c.kind == ControlKind::Line)
            w->setGeometry(Line::Bounds(TwipsPoint(c.x, c.y), TwipsPoint(c.x2, c.y2)));
        else
            w->setGeometry(TwipsRect(c.x, c.y, c.width, c.height));
        w->lower();
        byName.insert(c.name, w);
    }
    window.show();
    return QApplication::exec();
}
