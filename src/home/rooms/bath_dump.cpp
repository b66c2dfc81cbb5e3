// What the driver's dump tells about the bathroom: the bath, what the finger holds, the foam
// shown, the marks scrubbed since the last rinse and the marks on the cat.
#include <cmath>

#include "home/character/character.h"
#include "home/rooms/bath_room.h"
#include "home/rooms/room_links.h"
#include "platform/engine/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/ui/canvas.h"
#include "shared/fx_bumble.h"
#include "shared/fx_bumble_fly.h"

namespace Home {

namespace {

int Shown(const auto& list) {
  int n = 0;
  for (const auto& ref : list)
    if (const auto* b = ref.Get(); b && b->gameObject().activeSelf()) ++n;
  return n;
}

// Where the cat's ten mark points are now, in the driver's layout pixels (from the top left),
// so a script can aim the soap at them.
engine::Json MarkPoints(const Character& cat) {
  engine::Json points = engine::Json::array();
  engine::Camera& camera = engine::Engine::Current().camera();
  for (const auto& bone : cat.dirtyBones) {
    const engine::Object* o = bone.Get();
    if (!o) continue;
    engine::Vec2 screen = camera.WorldToScreenPoint(o->transform().Position().xy());
    points.push_back({std::lround(screen.x), std::lround(engine::kLayoutHeight - screen.y)});
  }
  return points;
}

}  // namespace

engine::Json BathRoom::DumpBath() const {
  engine::Json j = engine::Json::object();
  j["state"] = std::string(StateName(state));
  j["soap"] = _isSoap;
  j["brush"] = _isBrushing;
  j["teeth"] = _isTeeth;
  j["box"] = _activeFoodTable;
  j["shower"] = particle && particle->activeSelf();
  j["rinsing"] = _t.IsActive();
  j["foam"] = _isSoapResult;
  j["pools"] = Shown(pools);
  j["follows"] = Shown(follows);
  j["teethFoam"] = Shown(teethPools);
  j["ids"] = _ids;
  const Character* cat = room_links::Cat();
  j["marks"] = cat ? engine::Json(cat->DirtyIds()) : engine::Json::array();
  j["points"] = cat ? MarkPoints(*cat) : engine::Json::array();
  j["sink"] = _isSink;
  return j;
}

}  // namespace Home
