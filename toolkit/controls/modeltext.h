#pragma once

#include <QString>

#include <string_view>

namespace plix {

// The color model keeps its names and captions as UTF-8 views; the windows want QStrings.
inline QString ModelText(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace plix
