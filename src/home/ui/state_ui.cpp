/*
 * Moves one bar between fills and recolours it on the way. Show sets _fillAmount at once or
 * through a tween, Draw copies it to the image and takes the colour from the steps, and Anim
 * blinks the canvas group. Fill and blink keep separate handles, so one can run over the other and
 * each kills just its own predecessor.
 */
#include "home/ui/state_ui.h"

#include <cmath>

#include "framework/object_tweens.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/ui/canvas_group.h"
#include "platform/scene/ui/image.h"
#include "platform/tween/tween_manager.h"

namespace Home {

void StateUI::Fields(engine::FieldVisitor& v) {
  v.Field("fill", fill);
  v.Field("steps", steps);
}

void StateUI::Awake() {
  _fillAmount = 1;
  _canvasGroup = GetComponent<engine::CanvasGroup>();
  Draw();
}

// Searches from the highest threshold down, so the first hit is the last step reached: with
// thresholds 0, 0.3 and 0.7, a fill of 0.5 fails 0.7 and returns the 0.3 step. This needs steps
// sorted upwards. The result points into the caller's vector and is good only while that stays
// unchanged.
const StateUI::Step* StateUI::StepFor(const std::vector<Step>& steps, float fillAmount) {
  for (auto it = steps.rbegin(); it != steps.rend(); ++it)
    if (it->percent <= fillAmount) return &*it;
  return nullptr;
}

void StateUI::Draw() {
  engine::Image* image = fill.Get();
  if (!image) return;
  image->fillAmount = _fillAmount;
  // Below every threshold (or with no steps) the bar keeps the colour it had.
  if (const Step* step = StepFor(steps, _fillAmount)) image->color = step->Color;
}

void StateUI::Show(float fillAmount, bool skip) {
  // Comes before both paths: a tween left running would write over a value set with skip.
  _tween.Kill();
  if (skip) {
    _fillAmount = fillAmount;
    Draw();
    return;
  }
  engine::Ref<StateUI> self(this);
  auto alive = [self](auto fn) { return [self, fn] { if (StateUI* s = self.Get()) fn(*s); }; };
  // The distance serves as the duration: from 0.9 to 0.4 takes half a second.
  _tween = engine::TweenManager::Current()
               .To<float>([self] { return self ? self.Get()->_fillAmount : 0.0f; },
                          [self](float v) {
                            if (StateUI* s = self.Get()) s->_fillAmount = v;
                          },
                          fillAmount, std::fabs(fillAmount - _fillAmount))
               .SetTarget(&gameObject())
               .OnUpdate(alive([](StateUI& s) { s.Draw(); }))
               .OnComplete(alive([](StateUI& s) {
                 s._tween = {};
                 s.Draw();
               }));
}

void StateUI::Anim() {
  _tweenAnim.Kill();
  engine::CanvasGroup* group = _canvasGroup.Get();
  if (!group) return;
  // The killed blink may have stopped half faded, so the new one starts from full: 1, 0.5, 1, 0.5,
  // 1 in four quarter-second parts.
  group->alpha = 1;
  auto fade = [group](float to) { return TweenGroupAlpha(*group, to, kBlinkHalf, engine::kDefaultEase); };
  engine::Ref<StateUI> self(this);
  _tweenAnim = engine::TweenManager::Current().CreateSequence();
  _tweenAnim.Append(fade(kBlinkAlpha)).Append(fade(1)).Append(fade(kBlinkAlpha)).Append(fade(1));
  _tweenAnim.SetTarget(&gameObject()).OnComplete([self] {
    if (StateUI* s = self.Get()) s->_tweenAnim = {};
  });
}

}  // namespace Home
