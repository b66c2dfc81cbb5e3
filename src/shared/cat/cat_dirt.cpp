// The dirt marks on the cat: how many the cleanliness asks for, where they are, and taking
// the scrubbed ones off.
#include <algorithm>
#include <cmath>

#include "platform/base/random.h"
#include "platform/scene/object.h"
#include "platform/scene/skeleton/skeleton_graphic.h"
#include "shared/cat/cat_body.h"

namespace {

constexpr float kMarksShowBelow = 0.7f;
constexpr float kBoneReach = 0.5f;
// Cleanliness arrives as whole points over 100, so 0.55 is 5.5 marks' worth give or take a
// float's error; the tolerance keeps 0.55 from counting as more than half a mark.
constexpr float kTolerance = 1e-4f;

std::string Slot(int k) { return "TURNON-d" + std::to_string(k); }
std::string Mark(int k) { return "cat_dirty/d" + std::to_string(k); }

}  // namespace

int CatBody::DirtMarkCount(float amount) {
  float a = 10 * std::clamp(amount, 0.0f, 1.0f);
  int b = int(std::floor(a + kTolerance));
  int n = 10 - b + (a - float(b) > 0.5f + kTolerance ? 1 : 0);
  return std::clamp(n, 0, kDirtMarks);
}

void CatBody::ResetDirty() {
  engine::Skeleton* skeleton = anim ? anim->skeleton() : nullptr;
  if (!skeleton) return;
  for (int k = 1; k <= kDirtMarks; ++k) skeleton->SetAttachment(Slot(k), "");
}

void CatBody::SetDirty(float amount) {
  std::size_t n = std::size_t(DirtMarkCount(amount));
  if (_dirtyIds.size() < n) {
    std::vector<int> candidates;
    for (int k = 1; k <= kDirtMarks; ++k)
      if (std::find(_dirtyIds.begin(), _dirtyIds.end(), k) == _dirtyIds.end()) candidates.push_back(k);
    while (_dirtyIds.size() < n && !candidates.empty()) {
      auto pick = candidates.begin() + engine::Random::Range(0, int(candidates.size()));
      _dirtyIds.push_back(*pick);
      candidates.erase(pick);
    }
  }
  ResetDirty();
  // The marks are kept while the cat is clean enough, but not drawn.
  if (amount >= kMarksShowBelow) return;
  engine::Skeleton* skeleton = anim ? anim->skeleton() : nullptr;
  if (!skeleton) return;
  for (int k : _dirtyIds) skeleton->SetAttachment(Slot(k), Mark(k));
}

DirtMark CatBody::GetDirtyId(engine::Vec2 point) const {
  DirtMark found;
  float best = kBoneReach;
  for (std::size_t i = 0; i < dirtyBones.size(); ++i) {
    engine::Object* bone = dirtyBones[i].Get();
    if (!bone) continue;
    engine::Vec2 p = bone->transform().Position().xy();
    float d = engine::Vec2::Distance(p, point);
    if (d >= best) continue;
    best = d;
    found = {int(i) + 1, p};
  }
  return found;
}

void CatBody::RemoveDirty(const std::vector<int>& ids) {
  if (!_dirtyIds.empty()) MarksScrubbed();
  std::erase_if(_dirtyIds, [&](int k) { return std::find(ids.begin(), ids.end(), k) != ids.end(); });
}
