#pragma once
// The run-wide objects come from one template, assets/prefabs/RunWide.json, so that no scene
// can lack one: the game manager, the sounds, the reward flights, the floating texts (its
// "objects") and the managers of the outside services, analytics and ads (its "services"). The
// boot makes the objects with its loading scene and the services with its plugins scene, where
// the outside services have always started, behind the loading screen's first step; a scene
// opened on its own and a test fixture make both before their scene. Every one of them is
// persistent from the moment it is made.
#include <cstdint>

#include "platform/scene/component.h"

namespace engine {
class World;
}

enum class RunWidePart : std::int32_t { Objects = 0, Services = 1, All = 2 };

// Makes the part's objects at the top level. One whose name a persistent object already has is
// left out, so placing a part twice changes nothing and a test's own game manager stays.
void PlaceRunWide(engine::World& world, RunWidePart part = RunWidePart::All);

// A scene entry that places a part of the run-wide objects as the scene wakes.
class RunWide : public engine::Component {
 public:
  RunWidePart part = RunWidePart::All;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
};
