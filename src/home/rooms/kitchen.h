#pragma once
// The kitchen: the fridge, whose opening shows the shared food table. The cat reads whether
// the table is out and closes the fridge when it is picked up.
#include <string>

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/ref.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

namespace Home {

class Kitchen : public engine::Component {
 public:
  engine::Ref<engine::Image> fridge;
  std::string fridgeClose;
  std::string fridgeOpen;
  engine::Ref<engine::Object> notiClose;
  engine::Ref<engine::Object> notiOpen;

  void Fields(engine::FieldVisitor& v) override;
  void OnDisable() override;

  // The fridge is open and its table out.
  bool ActiveFoodTable() const { return _activeFoodTable; }
  // The world x and y of the fridge.
  engine::Vec2 Position() const;

  // Shows the fridge open or closed, and the food table with it.
  void ActiveFridge(bool active);
  // Closes the fridge with its sound (the cat was picked up).
  void DisableFoodTable();
  // Opens the fridge and its table, pausing the cat at its standing point.
  void OpenFridge();

 private:
  bool _activeFoodTable = false;
};

}  // namespace Home
