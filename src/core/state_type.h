#pragma once
// The cat's four needs. The order is fixed: lists of needs are indexed by it and saved keys
// are built from the names.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

enum class StateType : std::int32_t { Feeling = 0, Satiety = 1, Dirty = 2, Alertness = 3 };

inline constexpr int kStateTypeCount = 4;

inline constexpr std::array<StateType, kStateTypeCount> kAllStateTypes = {
    StateType::Feeling, StateType::Satiety, StateType::Dirty, StateType::Alertness};

constexpr std::string_view StateTypeName(StateType type) {
  switch (type) {
    case StateType::Feeling: return "Feeling";
    case StateType::Satiety: return "Satiety";
    case StateType::Dirty: return "Dirty";
    case StateType::Alertness: return "Alertness";
  }
  return "?";
}

inline std::optional<StateType> ParseStateType(std::string_view name) {
  for (StateType t : kAllStateTypes)
    if (StateTypeName(t) == name) return t;
  return std::nullopt;
}
