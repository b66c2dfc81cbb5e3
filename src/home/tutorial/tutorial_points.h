#pragma once
// The home's points the tutorial's hand shows, by the names its script gives them.
#include <optional>
#include <string_view>

#include "platform/base/math.h"

namespace Home {

// The world point named `name` in the home now; none when the home or that part of it is missing.
std::optional<engine::Vec2> TutorialPoint(std::string_view name);

}  // namespace Home
