#pragma once

#include <QFont>
#include <QString>

namespace plix {

struct FontSpec {
    QString family;
    double pointSize = 0;
    bool bold = false;
    bool underline = false;
};

// The font every control is drawn with unless its layout names another.
inline FontSpec DefaultFontSpec() {
    return {QStringLiteral("Arial"), 8.25, false, false};
}

// The font a layout names, fixed in every property so that no platform theme, desktop font or
// application font can change it once it is set on a widget. The layouts' boxes were sized for
// Arial; where neither Arial nor a metric-compatible face is installed, the stand-in fontconfig
// gives is made smaller until it is no wider than Arial.
QFont ProgramFont(const FontSpec& spec);

// How much smaller than the layout's size a stand-in for Arial is drawn: 1 when the face
// fontconfig gives for "Arial" has Arial's widths.
double ArialStandInScale(const QFont& arial);

} // namespace plix
