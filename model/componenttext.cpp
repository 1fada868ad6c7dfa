#include "componenttext.h"

#include <charconv>

namespace plix {

std::string ComponentText(Component value) {
    return std::to_string(value);
}

std::optional<Component> ParseComponentText(std::string_view text) {
    if (text.empty() || text.size() > kComponentTextMaxLength)
        return std::nullopt;
    // Unsigned, so no sign is taken; nothing but digits may follow, and whitespace never leads.
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    if (value > unsigned(kComponentMax))
        return std::nullopt;
    return static_cast<Component>(value);
}

bool IsFieldText(std::string_view text) {
    return text.empty() || ParseComponentText(text).has_value();
}

} // namespace plix
