/*
 * Slides the home's display in and out. Awake records a shown and a hidden position for each
 * element, and Play flips IsHide and moves them all to the matching one, while the town-map hint
 * follows both IsHide and its own flag.
 */
#include "home/info.h"

#include "framework/object_tweens.h"
#include "framework/tween_extensions.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"

namespace Home {

void Info::Fields(engine::FieldVisitor& v) {
  v.Field("horizontals", horizontals);
  v.Field("verticals", verticals);
  v.Field("changeRoomUI", changeRoomUI);
  v.Field("titleWorld", titleWorld);
}

// Must run while the elements stand at their shown places, as these become the origins. A bar at y
// = -40 gets the hidden y of -40 * -2.5 = 100; an element at 0 would not move.
void Info::Awake() {
  IsHide = false;
  _slides.clear();
  for (auto& ref : horizontals) {
    engine::Object* o = ref.Get();
    if (!o) continue;
    engine::Vec2 p = o->transform().AnchoredPosition();
    _slides.push_back({ref, p, {p.x, p.y * kHideFactor}, {}});
  }
  for (auto& ref : verticals) {
    engine::Object* o = ref.Get();
    if (!o) continue;
    engine::Vec2 p = o->transform().AnchoredPosition();
    _slides.push_back({ref, p, {p.x * kHideFactor, p.y}, {}});
  }
}

void Info::Play() {
  IsHide = !IsHide;
  for (Slide& slide : _slides) {
    engine::Object* o = slide.element.Get();
    if (!o) continue;
    // A slide still running turns round from where it stands.
    slide.tween.Kill();
    slide.tween = TweenAnchoredPosition(*o, IsHide ? slide.hide : slide.origin, kSlideTime, engine::kDefaultEase);
  }
  if (engine::Object* hint = titleWorld.Get()) hint->SetActive(!IsHide && _isTitleWorld);
  _isTween = true;
  // Stops the earlier slide's timer, which would otherwise clear _isTween while the new slide is
  // still running.
  _tweenEnd.Kill();
  engine::Ref<Info> self(this);
  _tweenEnd = TweenExtensions::Float(kSlideTime, engine::WhileAlive(self, [](Info& info) { info._isTween = false; }));
}

void Info::SetChangeRoomUI(bool active) {
  if (engine::Object* o = changeRoomUI.Get()) o->SetActive(active);
}

// The flag is kept even while the display is hidden, so the next Play can bring the hint back.
void Info::SetIsTitleWorld(bool value) {
  _isTitleWorld = value;
  if (engine::Object* hint = titleWorld.Get()) hint->SetActive(value && !IsHide);
}

}  // namespace Home
