/*
 * Runs a list that opens and closes under a head button and keeps one chosen index. Awake wires
 * the clicks; a pick closes the list, stores the index, redraws the tick and caption, and then
 * tells the listeners.
 */
#include "framework/widgets/drop_down.h"

#include "framework/language/localized_text.h"
#include "framework/widgets/button_scale_animation.h"
#include "platform/base/log.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"

void DropDown::Fields(engine::FieldVisitor& v) {
  v.Field("head", head);
  v.Field("caption", caption);
  v.Field("list", list);
  v.Field("options", options);
  v.Field("optionKeys", optionKeys);
}

void DropDown::Awake() {
  // A mismatch only warns: with 3 options and 2 keys, picking index 2 moves the tick but leaves
  // the caption's key as it was.
  if (optionKeys.size() != options.size())
    engine::Log::Warning("DropDown " + gameObject().Path() + ": " + std::to_string(options.size()) + " entries but " +
                         std::to_string(optionKeys.size()) + " keys");
  // The click handlers hold this handle, so a click arriving after the drop-down is gone does not
  // reach it.
  const engine::Ref<DropDown> self(this);
  if (ButtonScaleAnimation* h = head.Get())
    _clicks.push_back(h->OnClick().Listen(engine::WhileAlive(self, [](DropDown& d) { d.ButtonHead(); })));
  // An unset option is skipped but keeps its index, so the later ones still line up with
  // `optionKeys`.
  for (std::size_t i = 0; i < options.size(); ++i)
    if (ButtonScaleAnimation* o = options[i].Get())
      _clicks.push_back(o->OnClick().Listen(engine::WhileAlive(self, [i](DropDown& d) { d.ButtonOption(int(i)); })));
  SetExpanded(false);
  ShowValue();
}

// A list left open when its screen goes would greet the next opening.
void DropDown::OnDisable() { SetExpanded(false); }

bool DropDown::Expanded() const {
  const engine::Object* l = list.Get();
  return l && l->activeSelf();
}

void DropDown::SetExpanded(bool expanded) {
  if (engine::Object* l = list.Get()) l->SetActive(expanded);
}

void DropDown::ButtonHead() { SetExpanded(!Expanded()); }

void DropDown::ButtonOption(int index) {
  if (index < 0 || std::size_t(index) >= options.size()) return;
  SetExpanded(false);
  // Picking the current entry again closes the list without raising a change.
  if (index == _value) return;
  // Stored before the event is raised, so listeners already find the new value in place.
  _value = index;
  ShowValue();
  _onValueChanged.Raise(index);
}

void DropDown::SetValueWithoutNotify(int value) {
  if (value < 0 || std::size_t(value) >= options.size()) return;
  _value = value;
  ShowValue();
}

void DropDown::ShowValue() {
  for (std::size_t i = 0; i < options.size(); ++i)
    if (ButtonScaleAnimation* o = options[i].Get())
      if (engine::Object* tick = o->gameObject().Find("Tick")) tick->SetActive(int(i) == _value);
  if (LocalizedText* c = caption.Get(); c && std::size_t(_value) < optionKeys.size()) c->SetKey(optionKeys[std::size_t(_value)]);
}
