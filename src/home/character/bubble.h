#pragma once
// The thought-bubble icon above the cat: one picture per need the cat can think of, sized from
// the picture's own size times `scale`.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/ref.h"

namespace engine {
class Image;
}

namespace Home {

class Bubble : public engine::Component {
 public:
  enum class BubbleType : std::int32_t { Bath = 0, Full = 1, Hungry = 2, Play = 3, Sick = 4, Sleep = 5, Teeth = 6, Toilet = 7 };
  static constexpr int kTypeCount = 8;
  static std::string_view TypeName(BubbleType type);

  engine::Ref<engine::Image> icon;
  std::vector<std::string> sprites;  // one picture per type, in type order
  float scale = 0.75f;

  void Fields(engine::FieldVisitor& v) override;

  // Shows the picture of `type` on the icon.
  void State(BubbleType type);
  // Shows or hides the bubble's object.
  void Show(bool visible);
  bool IsShown() const;
  // The type last set with State().
  BubbleType Current() const { return _type; }

 private:
  BubbleType _type = BubbleType::Bath;
};

}  // namespace Home
