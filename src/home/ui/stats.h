#pragma once
// The percentage labels beside the need bars: they pop up for two seconds when a need changes
// or the player switches rooms, and keep every text current while any is up.
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace engine {
class Text;
}

namespace Home {

class Stats : public engine::Component {
 public:
  static constexpr float kShowTime = 2;

  // Editor field: one label per need, in need order; each label's parent is what shows.
  std::vector<engine::Ref<engine::Text>> valueTexts;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

  // Every label, or label `id` alone.
  void Show();
  void Show(int id);

  float TimeLeft() const { return _time; }
  // "57%" for a need at 57 points.
  static std::string Format(int percent);

 private:
  void ShowLabel(std::size_t i, bool shown);
  void Write(std::size_t i);

  float _time = 0;
};

}  // namespace Home
