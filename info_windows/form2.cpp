#include "form2.h"

#include "toolkit/controls/colorlabel.h"
#include "toolkit/controls/pushbutton.h"
#include "toolkit/window/resourceimage.h"

#include <QImage>
#include <QPixmap>

namespace plix {

namespace {

ControlSpec Line(const char* name, int y, int width, int tab, const QString& caption) {
    return {.name = QString::fromLatin1(name),
            .kind = ControlKind::Label,
            .x = 240,
            .y = y,
            .width = width,
            .height = 255,
            .tabIndex = tab,
            .caption = caption,
            .wordWrap = true};
}

} // namespace

WindowSpec Form2Window() {
    return {.name = QStringLiteral("Form2"),
            .title = QStringLiteral("About Plix <body>"),
            .clientWidth = 6915,
            .clientHeight = 3750,
            .x = 2280,
            .y = 2460,
            .icon = QStringLiteral("about"),
            .readAsDialog = true};
}

std::vector<ControlSpec> Form2Controls() {
    return {
        {.name = QStringLiteral("Picture1"),
         .kind = ControlKind::PictureBox,
         .x = 3240,
         .y = 120,
         .width = 3495,
         .height = 2775,
         .tabIndex = 7,
         .backColor = 16777215,
         .accessibleName = QStringLiteral("Plix <body> logo")},
        {.name = QStringLiteral("OK"),
         .kind = ControlKind::PushButton,
         .x = 3960,
         .y = 3120,
         .width = 2055,
         .height = 495,
         .tabIndex = 5,
         .caption = QStringLiteral("OK")},
        Line("Label7", 1800, 2655, 8, QStringLiteral("Any donations kindly accepted !!!!!!")),
        Line("Label6", 2640, 2655, 6, QStringLiteral("plix-body@example.org")),
        Line("Label5", 1320, 2655, 4, QStringLiteral("Please Distribute !!!")),
        Line("Label4", 1080, 2775, 3, QStringLiteral("This Program is Freeware.")),
        Line("Label3", 2400, 2535, 2, QStringLiteral("2026, the Plix <body> developers")),
        Line("Label2", 840, 1695, 1, QStringLiteral("Version 1.00")),
        {.name = QStringLiteral("Label1"),
         .kind = ControlKind::Label,
         .x = 240,
         .y = 180,
         .width = 2655,
         .height = 555,
         .tabIndex = 0,
         .caption = QStringLiteral("Plix <body> "),
         .font = FontSpec{QStringLiteral("Arial"), 20.25, true, false}},
    };
}

Form2::Form2()
    : FixedWindow(Form2Window(), Form2Controls()) {
    // Loaded only now: most runs never open this window. The bitmap is shown pixel for pixel at
    // its natural size, whatever resolution its header declares; on a high-density screen each
    // of its pixels becomes a sharp block rather than a blur.
    QImage logo = ReadResourceImage(QStringLiteral(":/logo.bmp"));
    const qreal ratio = devicePixelRatioF();
    if (ratio != 1.0)
        logo = logo.scaled(logo.size() * ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    logo.setDevicePixelRatio(ratio);
    control<ColorLabel>(QStringLiteral("Picture1"))->setPixmap(QPixmap::fromImage(logo));
    connect(control<PushButton>(QStringLiteral("OK")), &QPushButton::clicked, this,
            &QWidget::close);
}

} // namespace plix
