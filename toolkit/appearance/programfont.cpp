#include "programfont.h"

#include <QFontInfo>
#include <QFontMetricsF>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace plix {

namespace {

// Faces drawn to Arial's advance widths, glyph for glyph.
bool HasArialWidths(const QString& family) {
    return family == QLatin1String("Arial") || family == QLatin1String("Liberation Sans") ||
           family == QLatin1String("Arimo");
}

struct WidthSample {
    QLatin1StringView text;
    double regularEms; // the sample's advance in Arial, in ems
    double boldEms;
};

// Digits, lower and upper case: each class must fit on its own, since a field holds digits
// only and a caption mostly letters.
constexpr std::array<WidthSample, 3> kArialWidths = {{
    {QLatin1StringView("0123456789"), 5.5615, 5.5615},
    {QLatin1StringView("abcdefghijklmnopqrstuvwxyz"), 12.7280, 14.0024},
    {QLatin1StringView("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), 17.6128, 17.8892},
}};

// Measured large and unhinted, so the figure is the face's own; small sizes round each glyph to
// whole pixels, which the margin below absorbs.
constexpr int kMeasurePixels = 1000;
constexpr double kHintingMargin = 0.97;

} // namespace

double ArialStandInScale(const QFont& arial) {
    if (HasArialWidths(QFontInfo(arial).family()))
        return 1.0;
    QFont measured = arial;
    measured.setPixelSize(kMeasurePixels);
    measured.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(measured);
    double scale = 1.0;
    for (const WidthSample& sample : kArialWidths) {
        const double ems = metrics.horizontalAdvance(sample.text) / kMeasurePixels;
        const double arialEms = arial.bold() ? sample.boldEms : sample.regularEms;
        if (ems > 0)
            scale = std::min(scale, arialEms / ems);
    }
    return scale < 1.0 ? scale * kHintingMargin : 1.0;
}

namespace {

// One face answers for "Arial" the whole run, so it is matched and measured once per weight
// rather than once for each of the dozens of controls the windows build. The face is asked for at
// the size of the first font of that weight the windows use: Qt loads that font to draw with
// anyway, where a font at Qt's default size would be loaded for the question alone.
double ArialScaleForRun(bool bold, double pointSize) {
    static std::array<std::optional<double>, 2> scales;
    std::optional<double>& scale = scales[bold ? 1 : 0];
    if (!scale) {
        QFont arial(QStringLiteral("Arial"));
        arial.setPointSizeF(pointSize);
        arial.setBold(bold);
        scale = ArialStandInScale(arial);
    }
    return *scale;
}

} // namespace

QFont ProgramFont(const FontSpec& spec) {
    QFont font(spec.family);
    font.setPointSizeF(spec.pointSize);
    font.setBold(spec.bold);
    font.setUnderline(spec.underline);
    if (spec.family == QLatin1String("Arial")) {
        // Quarter points, as the layouts give their sizes, rounded down so the text still fits.
        const double scaled = spec.pointSize * ArialScaleForRun(spec.bold, spec.pointSize);
        font.setPointSizeF(std::floor(scaled * 4) / 4);
    }
    // A property left unset would follow the application font, which platform themes replace.
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

} // namespace plix
