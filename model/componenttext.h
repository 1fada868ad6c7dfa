#pragma once

#include "colorgroup.h"

#include <optional>
#include <string>
#include <string_view>

namespace plix {

inline constexpr int kComponentTextMaxLength = 3;

// The decimal form a number field shows for a component: "0", "7", "255".
std::string ComponentText(Component value);

// The component a field's text stands for: one to three ASCII digits worth at most 255
// (leading zeros allowed). Anything else, the empty text included, stands for none.
std::optional<Component> ParseComponentText(std::string_view text);

// What a number field may hold: nothing, or the text of a component.
bool IsFieldText(std::string_view text);

} // namespace plix
