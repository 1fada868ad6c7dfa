#include "form3.h"

#include "toolkit/controls/pushbutton.h"

namespace plix {

WindowSpec Form3Window() {
    return {.name = QStringLiteral("Form3"),
            .title = QStringLiteral("Help"),
            .clientWidth = 4335,
            .clientHeight = 4275,
            .x = 2355,
            .y = 1740,
            .icon = QStringLiteral("plix-body"),
            .readAsDialog = true};
}

std::vector<ControlSpec> Form3Controls() {
    return {
        {.name = QStringLiteral("Command1"),
         .kind = ControlKind::PushButton,
         .x = 2280,
         .y = 3600,
         .width = 1935,
         .height = 495,
         .tabIndex = 3,
         .caption = QStringLiteral("OK")},
        {.name = QStringLiteral("Label4"),
         .kind = ControlKind::Label,
         .x = 240,
         .y = 1560,
         .width = 3735,
         .height = 1695,
         .tabIndex = 2,
         .caption = QStringLiteral(
             "The sliders allow for the adjustment of the color of the text, links and "
             "background  of the HTML document. Each of the sets of three sliders is for "
             "adjusting the levels of red, green and blue of the color. When a set of colors "
             "have been mixed the \"Copy to Clipboard\" button can be used to copy the text "
             "required by your Web Browser to change the colour of your HTML Document."),
         .wordWrap = true},
        {.name = QStringLiteral("Label2"),
         .kind = ControlKind::Label,
         .x = 240,
         .y = 1080,
         .width = 3735,
         .height = 495,
         .tabIndex = 1,
         .caption = QStringLiteral(
             "Thid is a freeware program for creating the <body> tags in HTML Documents"),
         .wordWrap = true},
        {.name = QStringLiteral("Label1"),
         .kind = ControlKind::Label,
         .x = 240,
         .y = 240,
         .width = 1095,
         .height = 615,
         .tabIndex = 0,
         .caption = QStringLiteral("Help"),
         .font = FontSpec{QStringLiteral("Arial"), 21.75, true, false}},
    };
}

Form3::Form3()
    : FixedWindow(Form3Window(), Form3Controls()) {
    connect(control<PushButton>(QStringLiteral("Command1")), &QPushButton::clicked, this,
            &QWidget::close);
}

} // namespace plix
