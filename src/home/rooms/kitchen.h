#pragma once
// The kitchen: the fridge, whose opening shows the shared food table. The cat reads whether
// the table is out and closes the fridge when it is picked up.
#include "framework/event.h"
#include "home/rooms/room_parts.h"

namespace Home {

class Kitchen : public engine::Component {
 public:
  engine::Ref<engine::Image> fridge;
  std::string fridgeClose;
  std::string fridgeOpen;
  engine::Ref<engine::Object> notiClose;
  engine::Ref<engine::Object> notiOpen;
  engine::Ref<engine::Object> shopButton;  // the kitchen's own way to the food shop

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnDisable() override;

  // The fridge is open and its table out.
  bool ActiveFoodTable() const { return _activeFoodTable; }
  // The world x and y of the fridge.
  engine::Vec2 Position() const;

  // Shows the fridge open or closed, and the food table with it.
  void ActiveFridge(bool active);
  // Closes the fridge with its sound (the cat was picked up).
  void DisableFoodTable();
  // The fridge's tap: opens it with its table, pausing the cat at its standing point, or
  // closes it and lets the cat think again.
  void ShowItem();
  // The kitchen's own shop button: an interstitial, then the food shop, whose closing refills
  // the table.
  void OnShopButton();

 private:
  void OpenForTutorial();

  bool _activeFoodTable = false;
  Event<>::Subscription _fridgeClick;
  Event<>::Subscription _shopClick;
};

}  // namespace Home
