#pragma once
// A drop-down list: its head shows the chosen entry; pressing it opens the list of entries
// below, and choosing one closes the list and, when the choice changed, raises OnValueChanged.
// The entries are buttons of the template, each with a "Tick" child shown on the chosen one;
// the head shows the chosen entry's string-table key.
#include <string>
#include <vector>

#include "framework/event.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

class ButtonScaleAnimation;
class LocalizedText;

class DropDown : public engine::Component {
 public:
  // Editor fields.
  engine::Ref<ButtonScaleAnimation> head;
  engine::Ref<LocalizedText> caption;  // on the head
  engine::Ref<engine::Object> list;    // hidden while closed
  std::vector<engine::Ref<ButtonScaleAnimation>> options;
  std::vector<std::string> optionKeys;  // one per option, shown on the head when chosen

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnDisable() override;

  int Value() const { return _value; }
  // Shows entry `value` as chosen without raising OnValueChanged (outside the entries: ignored).
  void SetValueWithoutNotify(int value);
  // The head's press and an entry's press.
  void ButtonHead();
  void ButtonOption(int index);
  bool Expanded() const;

  Event<int>& OnValueChanged() { return _onValueChanged; }

 private:
  void SetExpanded(bool expanded);
  void ShowValue();

  int _value = 0;
  Event<int> _onValueChanged;
  std::vector<Event<>::Subscription> _clicks;
};
