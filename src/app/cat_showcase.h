#pragma once
// A look book for the cat: plays every animation of its skeleton in turn (looping ones for a
// few seconds, the others to their end), changes its clothes every few animations and shows
// some dirt marks, and writes what is playing on two labels. Used by the CatShowcase scene.
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/skeleton/skeleton_graphic.h"
#include "platform/scene/ui/text.h"

namespace app {

class CatShowcase : public engine::Component {
 public:
  engine::Ref<engine::SkeletonGraphic> cat;
  engine::Ref<engine::Text> label;   // the animation's name
  engine::Ref<engine::Text> detail;  // its place in the tour and what the cat wears
  float loopSeconds = 3;           // how long a looping animation is shown
  float pauseSeconds = 0.4f;       // rest on the last frame of a once-animation
  int animationsPerLook = 3;
  std::vector<std::string> looping;               // animations the game plays looping
  std::vector<std::vector<std::string>> looks;    // skin names combined into "custom", in turn
  std::vector<int> dirtMarks;                     // marks shown with each look

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void Update() override;

  const std::string& CurrentAnimation() const { return current_; }
  int CurrentLook() const { return look_; }

 private:
  void Play(int index);
  void WearLook(int index);
  bool IsLooping(const std::string& name) const;
  void UpdateLabels();

  std::vector<std::string> animations_;
  int index_ = -1;
  int look_ = -1;
  std::string current_;
  float elapsed_ = 0;
  float doneFor_ = 0;  // seconds since the once-animation completed
};

}  // namespace app
