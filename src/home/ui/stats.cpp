/*
 * Shows and hides the percentage labels on one shared countdown. Both forms of Show reveal and
 * write their labels, then set _time to kShowTime; Update rewrites the texts while it runs and
 * hides them all at its end. Because the time is shared, showing one label also prolongs those
 * already up.
 */
#include "home/ui/stats.h"

#include "core/game_state.h"
#include "platform/engine/time.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/ui/text.h"

namespace Home {

void Stats::Fields(engine::FieldVisitor& v) { v.Field("valueTexts", valueTexts); }

void Stats::Awake() {
  for (std::size_t i = 0; i < valueTexts.size(); ++i) ShowLabel(i, false);
}

std::string Stats::Format(int percent) { return std::to_string(percent) + "%"; }

void Stats::ShowLabel(std::size_t i, bool shown) {
  engine::Text* text = valueTexts[i].Get();
  if (!text) return;
  if (engine::Object* parent = text->gameObject().parent()) parent->SetActive(shown);
}

void Stats::Write(std::size_t i) {
  engine::Text* text = valueTexts[i].Get();
  if (!text) return;
  // The index is cast straight to StateType, so the editor list must follow that enum's order.
  text->text = Format(int(GameState::Current().Needs().Percent(StateType(i))));
}

void Stats::Show() {
  for (std::size_t i = 0; i < valueTexts.size(); ++i) {
    ShowLabel(i, true);
    Write(i);
  }
  _time = kShowTime;
}

void Stats::Show(int id) {
  if (id < 0 || std::size_t(id) >= valueTexts.size()) {
    engine::Log::Warning("Stats: no label for need " + std::to_string(id));
    return;
  }
  ShowLabel(std::size_t(id), true);
  Write(std::size_t(id));
  _time = kShowTime;
}

void Stats::Update() {
  if (_time <= 0) return;
  for (std::size_t i = 0; i < valueTexts.size(); ++i) Write(i);
  _time -= engine::Time::deltaTime();
  // Gets past this only in the frame where the countdown reaches zero; from then on the check at
  // the top returns first, so the labels are hidden once per showing.
  if (_time > 0) return;
  for (std::size_t i = 0; i < valueTexts.size(); ++i) ShowLabel(i, false);
}

}  // namespace Home
