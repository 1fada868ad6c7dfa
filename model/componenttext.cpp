#include "componenttext.h"

namespace plix {

std::string ComponentText(Component value) {
    return std::to_string(value);
}

std::optional<Component> ParseComponentText(std::string_view text) {
    if (text.empty() || text.size() > kComponentTextMaxLength)
        return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > kComponentMax)
        return std::nullopt;
    return static_cast<Component>(value);
}

bool IsFieldText(std::string_view text) {
    return text.empty() || ParseComponentText(text).has_value();
}

} // namespace plix
