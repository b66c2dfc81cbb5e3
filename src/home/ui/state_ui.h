#pragma once
// One need bar of the home display: its fill follows the need and its colour the step the fill
// has reached. The bar's picture of its need sits beside the fill in the scene, so the colour
// is never the only thing telling the bars apart.
#include <vector>

#include "platform/base/json.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/tween/tween_handle.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace Home {

class StateUI : public engine::Component {
 public:
  // The colour a fill takes from `percent` up, until the next step's threshold.
  struct Step {
    engine::Color Color = engine::Color::White();
    float percent = 0;
  };

  static constexpr float kBlinkAlpha = 0.5f;
  static constexpr float kBlinkHalf = 0.25f;

  // Editor fields.
  engine::Ref<engine::Image> fill;
  std::vector<Step> steps;  // lowest threshold first

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;

  // Shows a need fraction 0..1: at once when `skip`, else animated at one bar a second.
  void Show(float fillAmount, bool skip);
  // A double blink of the whole widget.
  void Anim();

  float FillAmount() const { return _fillAmount; }
  bool IsAnimating() const { return _tween.IsActive(); }
  // The colour of the last step whose threshold `fillAmount` has reached; none below them all.
  static const Step* StepFor(const std::vector<Step>& steps, float fillAmount);

 private:
  void Draw();

  float _fillAmount = 1;
  engine::TweenHandle _tween;
  engine::SequenceHandle _tweenAnim;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
};

PURR_JSON_RECORD(StateUI::Step, Color, percent)

}  // namespace Home
