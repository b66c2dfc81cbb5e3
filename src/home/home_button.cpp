/*
 * Turns a press on a home button into one call on the home, on one of its parts or on the bank.
 * Awake listens to the ButtonScaleAnimation on the same object, and each click runs Press, which
 * picks the handler from the action set in the scene data. On the settings button a LongPress is
 * listened to as well, and Press drops the click that ends such a hold. The target is looked up at
 * each press, so a part that is absent just leaves the press without effect.
 */
#include "home/home_button.h"

#include "framework/widgets/button_scale_animation.h"
#include "framework/widgets/long_press.h"
#include "home/home_ads.h"
#include "home/home_manager.h"
#include "home/profile.h"
#include "home/rooms/bed_room.h"
#include "platform/base/log.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "shared/money.h"

namespace Home {

void HomeButton::Fields(engine::FieldVisitor& v) {
  // The names follow the numbers of Action, from Next at 0 through Bed at 12 to GoToMiniGame at
  // 16. A new action needs its name at the matching place here.
  v.Field("action", action,
          {"Next", "Previous", "Play", "Console", "World", "Shop", "ShopFridge", "Fashion", "Setting", "Profile", "Room", "Bank",
           "Bed", "Light", "ContinueProfile", "ContinueReward", "GoToMiniGame"});
  v.Field("room", room, {"Living", "Kitchen", "Bathroom", "Bedroom"});
}

void HomeButton::Awake() {
  // Without this component nothing is listened to, the long press included.
  ButtonScaleAnimation* button = GetComponent<ButtonScaleAnimation>();
  if (!button) {
    engine::Log::Warning("HomeButton " + gameObject().Path() + " has no ButtonScaleAnimation to press it");
    return;
  }
  engine::Ref<HomeButton> self(this);
  _click = button->OnClick().Listen(engine::WhileAlive(self, [](HomeButton& b) { b.Press(); }));
  // Held, the settings button opens the parent's ads choice behind the grown-ups' gate (until
  // the settings popup carries it).
  if (LongPress* hold = GetComponent<LongPress>(); hold && action == Action::Setting)
    _longPress = hold->OnLongPress().Listen(engine::WhileAlive(self, [](HomeButton&) { Ads::OpenParentsAdsChoice(); }));
}

void HomeButton::Press() const {
  HomeManager* home = HomeManager::Instance;
  if (!home) return;
  // The release that ends a long press is not a press of its own.
  if (LongPress* hold = GetComponent<LongPress>(); hold && hold->TakeFired()) return;
  switch (action) {
    case Action::Next: home->ButtonNext(); break;
    case Action::Previous: home->ButtonPrevious(); break;
    case Action::Play: home->ButtonPlay(false); break;
    case Action::Console: home->ButtonPlay(true); break;
    case Action::World: home->ButtonWorld(); break;
    case Action::Shop: home->ButtonShop(true); break;
    case Action::ShopFridge: home->ButtonShop(false); break;
    case Action::Fashion: home->ButtonFashion(); break;
    case Action::Setting: home->ButtonSetting(); break;
    case Action::Profile: home->ButtonProfile(); break;
    // The only action that reads the room field.
    case Action::Room: home->SwitchRoom(room); break;
    case Action::Bank:
      // The bank opens only when its panel exists; otherwise the press is logged and nothing
      // opens.
      if (Money* money = Money::Instance; money && money->openBankPanel) money->ButtonBank();
      else engine::Log::Info("Home: the bank is not in the game yet; press refused");
      break;
    case Action::Bed:
      if (Home::BedRoom* bed = home->BedRoom()) bed->ButtonBed();
      break;
    case Action::Light:
      if (Home::BedRoom* bed = home->BedRoom()) bed->ButtonLight();
      break;
    case Action::ContinueProfile:
      if (Home::Profile* p = home->Profile()) p->ButtonContinueProfile();
      break;
    case Action::ContinueReward:
      if (Home::Profile* p = home->Profile()) p->ButtonContinueReward();
      break;
    case Action::GoToMiniGame:
      if (Home::Profile* p = home->Profile()) p->ButtonGoToMiniGame();
      break;
  }
}

}  // namespace Home
