// The progress of the four counted tools and the bar that shows the one in hand.
#include "framework/audio/audio_manager.h"
#include "framework/object_tweens.h"
#include "hospital/dentist_room.h"
#include "platform/scene/object.h"
#include "platform/scene/ui/image.h"

namespace Hospital {

// Names the entry in which a tool's work is counted. Both brushes share one, so changing between
// them keeps the progress; tools without a count give none, and UpdateSlider ignores them.
std::optional<DentistRoom::ToolState> DentistRoom::ProgressKey(ToolState tool) {
  switch (tool) {
    case ToolState::Tweezer:
    case ToolState::Brush:
    case ToolState::Gun:
    case ToolState::Drill: return tool;
    case ToolState::U_Brush: return ToolState::Brush;
    default: return std::nullopt;
  }
}

// UpdateSlider divides by this, so a tool that ProgressKey lets through must have its own maximum
// here, not the 0 of the default.
float DentistRoom::Max(ToolState key) {
  switch (key) {
    case ToolState::Tweezer: return kTweezerMax;
    case ToolState::Brush: return kBrushMax;
    case ToolState::Gun: return kGunMax;
    case ToolState::Drill: return kDrillMax;
    default: return 0;
  }
}

float DentistRoom::Current(ToolState key) const { return _current[std::size_t(key)]; }

// Adds to the tool in hand, whoever calls: the shares from BreakTeeth reach the drill's entry only
// while the drill is held.
void DentistRoom::UpdateSlider(float value) {
  auto key = ProgressKey(_curToolState);
  if (!key) return;
  float& entry = _current[std::size_t(*key)];
  float max = Max(*key);
  entry += value;
  // Overshoot, a fourth finished tooth or a nearly full brush all set the entry to the maximum
  // itself, so the ratio becomes exactly 1 and SetBar's comparison holds.
  if (entry > max) entry = max;
  else if (*key == ToolState::Drill && teethComplete == 4) entry = max;
  else if (*key == ToolState::Brush && entry > max - kBrushNearlyFull) entry = max;
  SetBar(entry / max, true);
}

void DentistRoom::SetBar(float ratio, bool doneSound) {
  engine::Image* fill = stageSlider.Get();
  if (!fill) return;
  // Also drops the old tween's completion, so a replaced fill does not play its sound.
  _barTween.Kill();
  _barTween = TweenImageFill(*fill, ratio, 0, engine::Ease::Linear);
  if (doneSound && ratio == 1)
    _barTween.OnComplete([] { AudioManager::Current().Play(SoundType::DentistStepDone); });
}

// Switches the fill's parent, so the frame around the fill goes with it.
void DentistRoom::ShowBar(bool shown) {
  engine::Image* fill = stageSlider.Get();
  engine::Object* bar = fill ? fill->gameObject().parent() : nullptr;
  if (bar) bar->SetActive(shown);
}

bool DentistRoom::BarShown() const {
  const engine::Image* fill = stageSlider.Get();
  const engine::Object* bar = fill ? fill->gameObject().parent() : nullptr;
  // Looks at the bar's own switch, so it counts as shown even under a hidden parent.
  return bar && bar->activeSelf();
}

void DentistRoom::CheckSliderTime(float dt) {
  bool idleHand = _curToolState == ToolState::None || _curToolState == ToolState::Xray || _curToolState == ToolState::New_Teeth;
  if (!idleHand || !BarShown()) return;
  // Runs only with an uncounted tool or none in hand and the bar up; taking a counted tool pauses
  // the count without clearing it.
  timeCheck += dt;
  if (timeCheck >= kBarHideSeconds) ShowBar(false);
}

}  // namespace Hospital
