/*
 * Tours the animations of a cat skeleton, changing its look along the way. Start collects the
 * names and plays the first; Update watches the clock and the current track, and calls Play when
 * it is time for the next. Play is the one place where the index, the look, the track, the timers
 * and the labels change together.
 */
#include "app/cat_showcase.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/scene/world.h"

namespace app {

void CatShowcase::Fields(engine::FieldVisitor& v) {
  v.Field("cat", cat);
  v.Field("label", label);
  v.Field("detail", detail);
  v.Field("loopSeconds", loopSeconds);
  v.Field("pauseSeconds", pauseSeconds);
  v.Field("animationsPerLook", animationsPerLook);
  v.Field("looping", looping);
  v.Field("looks", looks);
  v.Field("dirtMarks", dirtMarks);
}

// Both early returns leave animations_ empty, which is what makes Update do nothing afterwards.
void CatShowcase::Start() {
  if (!cat || !cat->state()) {
    engine::Log::Warning("CatShowcase: no playable cat skeleton; nothing to show");
    return;
  }
  for (const auto& a : cat->state()->Data().animations) animations_.push_back(a.name);
  if (animations_.empty()) {
    engine::Log::Warning("CatShowcase: the cat skeleton has no animations");
    return;
  }
  // Play divides by this, so zero or less must not get through.
  animationsPerLook = std::max(1, animationsPerLook);
  Play(0);
}

void CatShowcase::Update() {
  if (animations_.empty() || !cat || !cat->state()) return;
  float dt = gameObject().world().FrameDelta();
  elapsed_ += dt;
  // With nothing on track 0 there is no end to wait for, so the tour moves on at once.
  auto entry = cat->state()->GetCurrent(0);
  if (!entry) {
    Play(index_ + 1);
    return;
  }
  if (IsLooping(current_)) {
    // At least one whole loop, so the seam shows too.
    if (elapsed_ >= std::max(loopSeconds, entry->Duration())) Play(index_ + 1);
    return;
  }
  if (!entry->IsComplete()) return;
  doneFor_ += dt;
  if (doneFor_ >= pauseSeconds) Play(index_ + 1);
}

void CatShowcase::Play(int index) {
  index_ = index % int(animations_.size());
  // With 3 animations per look and 2 looks, index 7 gives 7 / 3 = 2, then 2 % 2 = look 0. With no
  // looks it is -1, and the skin is left as it is.
  int look = looks.empty() ? -1 : (index / animationsPerLook) % int(looks.size());
  if (look != look_) WearLook(look);
  current_ = animations_[std::size_t(index_)];
  cat->state()->SetAnimation(0, current_, IsLooping(current_));
  elapsed_ = 0;
  doneFor_ = 0;
  UpdateLabels();
}

void CatShowcase::WearLook(int index) {
  // Recorded before the checks, so Play does not ask for the same look again even if it could not
  // be worn.
  look_ = index;
  engine::Skeleton* skeleton = cat->skeleton();
  if (!skeleton || index < 0) return;
  const auto& data = skeleton->Data();
  engine::Skin custom("custom");
  for (const auto& name : looks[std::size_t(index)]) {
    if (const engine::Skin* s = data.FindSkin(name)) custom.AddSkin(*s);
    else engine::Log::Warning("CatShowcase: the cat has no skin " + name);
  }
  skeleton->SetSkin(custom);
  // Resetting the slots clears dirt marks, so they are put back afterwards.
  skeleton->SetSlotsToSetupPose();
  // A look without an entry gets no marks; 12 would be cut to 10.
  int marks = std::size_t(index) < dirtMarks.size() ? std::clamp(dirtMarks[std::size_t(index)], 0, 10) : 0;
  for (int k = 1; k <= marks; ++k) skeleton->SetAttachment("TURNON-d" + std::to_string(k), "cat_dirty/d" + std::to_string(k));
}

bool CatShowcase::IsLooping(const std::string& name) const {
  return std::find(looping.begin(), looping.end(), name) != looping.end();
}

void CatShowcase::UpdateLabels() {
  if (label) label->text = current_;
  if (!detail) return;
  std::string text = std::to_string(index_ + 1) + " / " + std::to_string(animations_.size()) + (IsLooping(current_) ? "  loop" : "  once");
  // Items by their own name ("Crown" for "Hat/Crown"): the whole outfit fits on two lines.
  std::string wearing;
  // A name without a slash is kept whole, because npos + 1 wraps round to 0.
  if (look_ >= 0)
    for (const auto& name : looks[std::size_t(look_)])
      if (name != "Body/Body") wearing += (wearing.empty() ? "" : ", ") + name.substr(name.find('/') + 1);
  if (!wearing.empty()) text += "\n" + wearing;
  int marks = look_ >= 0 && std::size_t(look_) < dirtMarks.size() ? dirtMarks[std::size_t(look_)] : 0;
  if (marks > 0) text += (wearing.empty() ? "\n" : ", ") + std::to_string(marks) + " dirt marks";
  detail->text = text;
}

}  // namespace app
