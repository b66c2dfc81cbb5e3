#pragma once
// A small flip-book for the home's animated decorations: it shows its sprites in turn at `fps`
// and, when it does not loop, hides its object after the last one.
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace engine {
class Image;
}

namespace Home {

class AnimationFrame : public engine::Component {
 public:
  // Editor fields.
  int fps = 60;
  bool loop = false;
  engine::Ref<engine::Image> img;
  std::vector<std::string> sprites;

  void Fields(engine::FieldVisitor& v) override;
  void OnEnable() override;
  void Update() override;

  int Index() const { return _id; }

 private:
  void ShowSprite();

  int _id = 0;
  float _time = 0;
  float _timeStep = 0;
};

}  // namespace Home
