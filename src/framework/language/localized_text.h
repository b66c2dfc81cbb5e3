#pragma once
// Shows the string-table entry `key` in the Text beside it, in the active language, and looks
// it up again whenever the language changes.
#include <string>

#include "platform/scene/component.h"

class LocalizedText : public engine::Component {
 public:
  std::string key;

  void Fields(engine::FieldVisitor& v) override;
  void OnEnable() override { Refresh(); }
  void Update() override;
  // Shows another entry from now on.
  void SetKey(std::string newKey);

 private:
  void Refresh();
  int _version = -1;
};
