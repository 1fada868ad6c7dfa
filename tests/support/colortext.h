#pragma once
// How the model tests write a color in their rows and messages, and the two colors they use most.

#include "model/colorgroup.h"

#include <QString>

namespace plix::test {

// "RRGGBB", upper case.
inline QString HexDigits(const Rgb& color) {
    return QStringLiteral("%1%2%3")
        .arg(color.red, 2, 16, QLatin1Char('0'))
        .arg(color.green, 2, 16, QLatin1Char('0'))
        .arg(color.blue, 2, 16, QLatin1Char('0'))
        .toUpper();
}

// "#RRGGBB", upper case.
inline QString Hex(const Rgb& color) {
    return u'#' + HexDigits(color);
}

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};

} // namespace plix::test
