#pragma once
// The developer switches by the names the settings file and the --switch option use: the
// fields of RootManager and GameManager's tutorial skip. All are off in a normal build.
#include <array>
#include <optional>
#include <string_view>

namespace engine {
struct EngineSettings;
}

inline constexpr std::array<std::string_view, 6> kDeveloperSwitchNames = {
    "isTestAD", "isTestVideoReward", "isTestCoin", "isDisableLog", "isMarketing", "isSkipTutorial"};

bool IsDeveloperSwitchName(std::string_view name);

// The value the settings give the switch, or nullopt when they do not name it.
std::optional<bool> DeveloperSwitch(const engine::EngineSettings& settings, std::string_view name);

// Whether those settings keep the log off (the showcase mode keeps it on).
bool LogOffBySettings(const engine::EngineSettings& settings);
