#pragma once

#include "model/colorgroup.h"

#include <QColor>

namespace plix {

inline QColor ToQColor(ColorValue value) {
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

} // namespace plix
