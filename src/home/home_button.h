#pragma once
// A button of the home display, of a room or of the level panel: which handler its press calls. It sits
// beside a ButtonScaleAnimation, which answers the press at once with a squash and a click.
#include <cstdint>

#include "framework/event.h"
#include "home/room_type.h"
#include "platform/scene/component.h"

namespace Home {

class HomeButton : public engine::Component {
 public:
  enum class Action : std::int32_t {
    Next = 0, Previous = 1, Play = 2, Console = 3, World = 4, Shop = 5, ShopFridge = 6,
    Fashion = 7, Setting = 8, Profile = 9, Room = 10, Bank = 11,
    // The bedroom's bed and lamp, and the level panel's buttons.
    Bed = 12, Light = 13, ContinueProfile = 14, ContinueReward = 15, GoToMiniGame = 16
  };

  Action action = Action::Play;
  RoomType room = RoomType::Living;  // for Action::Room: a need bar used as a room tab

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;

  void Press() const;

 private:
  Event<>::Subscription _click;
  Event<>::Subscription _longPress;
};

}  // namespace Home
