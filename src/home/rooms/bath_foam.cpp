// The bath's foam: bubbles on the scrubbed marks, lather where the soap has been (never more
// than ten, the oldest re-used), and tooth foam. Hidden bubbles are used again before new ones
// are made.
#include "home/rooms/bath_room.h"
#include "home/rooms/sprite_size.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/object.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/world.h"
#include "shared/fx_bumble.h"
#include "shared/fx_bumble_fly.h"

namespace Home {

namespace {

// The first bubble of `list` that is not shown, made shown again.
template <class T>
T* Reuse(std::vector<engine::Ref<T>>& list) {
  for (auto& ref : list) {
    T* b = ref.Get();
    if (!b || b->gameObject().activeSelf()) continue;
    b->gameObject().SetActive(true);
    return b;
  }
  return nullptr;
}

// A new shown copy of `original` under `parent`, at scale 1, added to `list`.
template <class T>
T* Make(const engine::Ref<T>& original, const engine::Ref<engine::Object>& parent, std::vector<engine::Ref<T>>& list) {
  const T* model = original.Get();
  if (!model) {
    engine::Log::Warning("BathRoom: no foam template; no foam is shown");
    return nullptr;
  }
  engine::Object* copy = model->gameObject().world().Instantiate(model->gameObject(), parent.Get());
  T* b = copy ? copy->template GetComponent<T>() : nullptr;
  if (!b) return nullptr;
  copy->SetActive(true);
  copy->transform().SetLocalScale({1, 1, 1});
  list.emplace_back(*b);
  return b;
}

void HideAll(auto& list) {
  for (auto& ref : list)
    if (auto* b = ref.Get(); b && b->gameObject().activeSelf()) b->Hide();
}

}  // namespace

FxBumble* BathRoom::GetFollow() {
  FxBumble* b = Reuse(follows);
  if (!b) b = Make(bubbleTemplate, poolRect, follows);
  if (b) b->Enable();
  return b;
}

FxBumble* BathRoom::GetPools() {
  FxBumble* b = Reuse(pools);
  if (!b && pools.size() < std::size_t(kMaxPools)) b = Make(bubbleTemplate, poolRect, pools);
  if (!b && !pools.empty()) {
    // Ten are out: the oldest moves to the end and is placed again.
    engine::Ref<FxBumble> oldest = pools.front();
    pools.erase(pools.begin());
    pools.push_back(oldest);
    b = oldest.Get();
  }
  if (b) b->Enable();
  return b;
}

FxBumbleFly* BathRoom::GetFxTeeth() {
  // Enabled by the caller once it is placed: its rise starts from where it shows.
  FxBumbleFly* b = Reuse(teethPools);
  return b ? b : Make(teethTemplate, teethPoolRect, teethPools);
}

void BathRoom::Dress(engine::Component& bubble, engine::Vec2 point, float scale) {
  engine::Object& o = bubble.gameObject();
  if (!bumbles.empty()) {
    if (engine::Image* image = o.GetComponent<engine::Image>())
      ShowSprite(*image, bumbles[std::size_t(engine::Random::Range(0, int(bumbles.size())))], scale);
  }
  o.transform().SetLocalRotation(float(engine::Random::Range(0, 360)));
  o.transform().SetPosition({point.x, point.y, o.transform().Position().z});
}

void BathRoom::DisableAllPools() {
  HideAll(pools);
  HideAll(follows);
  HideAll(teethPools);
}

}  // namespace Home
