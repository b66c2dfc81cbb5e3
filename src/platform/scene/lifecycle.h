#pragma once
// The steps of one frame and the component phases the world runs in them. The order itself is
// one table, FrameOrder(), in lifecycle.cpp; Engine::Step walks it.
#include <cstdint>
#include <span>
#include <type_traits>

namespace engine {

class Component;

// The per-frame component phases, run by World::RunPhase in tree order.
enum class Phase { Start, FixedUpdate, Update, LateUpdate, Focus };

enum class FrameStep { Time, Input, FixedSteps, Start, Update, Tweens, Routines, Assets, LateUpdate, Audio, Draw,
                       EndOfFrame, Destruction };

struct FrameStepInfo {
  FrameStep step;
  const char* name;
  const char* what;
};

std::span<const FrameStepInfo> FrameOrder();

// Which per-frame phases a component type declares (bits of PhaseBit). A type found at compile
// time to keep Component's own Update is never put on the update list, and so on.
enum PhaseBit : std::uint8_t {
  kPhaseStart = 1,
  kPhaseFixedUpdate = 2,
  kPhaseUpdate = 4,
  kPhaseLateUpdate = 8,
  kAllPhases = 15,
};

// A hook is declared by T unless &T::Hook is still Component's own (an inaccessible or
// ambiguous one counts as declared, which only costs a call).
template <class T>
constexpr std::uint8_t PhasesOf() {
  using Hook = void (Component::*)();
  std::uint8_t bits = 0;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::Start), Hook>; }) bits |= kPhaseStart;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Hook>; }) bits |= kPhaseFixedUpdate;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Hook>; }) bits |= kPhaseUpdate;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Hook>; }) bits |= kPhaseLateUpdate;
  return bits;
}

}  // namespace engine
