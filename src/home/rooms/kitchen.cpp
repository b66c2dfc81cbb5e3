/*
 * Keeps one flag for the open fridge and makes the picture, signs and shared table follow it.
 * ActiveFridge changes only what is shown, so the methods here that call it set _activeFoodTable
 * first. In free play ShowItem toggles the flag and pauses or resumes the cat with it; during the
 * tutorial a tap can open the fridge but does not close it.
 */
#include "home/rooms/kitchen.h"

#include "core/game_manager.h"
#include "core/tutorial_script.h"
#include "framework/audio/audio_manager.h"
#include "home/character/character.h"
#include "home/home_ads.h"
#include "home/home_screens.h"
#include "home/rooms/food_table.h"
#include "home/rooms/room_links.h"
#include "home/tutorial/tutorial.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/object.h"

namespace Home {

void Kitchen::Fields(engine::FieldVisitor& v) {
  v.Field("fridge", fridge);
  v.Field("fridgeClose", fridgeClose);
  v.Field("fridgeOpen", fridgeOpen);
  v.Field("notiClose", notiClose);
  v.Field("notiOpen", notiOpen);
  v.Field("shopButton", shopButton);
}

void Kitchen::Awake() {
  engine::Ref<Kitchen> self(*this);
  // The fridge is pressed as a button: it squashes and clicks at once, then opens or closes.
  _fridgeClick = room_links::OnClick(fridge ? &fridge->gameObject() : nullptr, engine::WhileAlive(self, [](Kitchen& k) { k.ShowItem(); }));
  _shopClick = room_links::OnClick(shopButton.Get(), engine::WhileAlive(self, [](Kitchen& k) { k.OnShopButton(); }));
}

void Kitchen::OnDisable() {
  // Leaving the kitchen closes the fridge without a sound.
  _activeFoodTable = false;
  ActiveFridge(false);
}

engine::Vec2 Kitchen::Position() const { return room_links::PositionOf(fridge, gameObject()); }

void Kitchen::ActiveFridge(bool active) {
  room_links::ShowLid({fridge, fridgeOpen, fridgeClose, notiOpen, notiClose}, active);
}

// Sets the flag rather than toggling it, and leaves the cat's state and the room-switch controls
// as they are.
void Kitchen::DisableFoodTable() {
  _activeFoodTable = false;
  ActiveFridge(false);
  AudioManager::Current().Play(SoundType::FridgeClose);
}

void Kitchen::ShowItem() {
  if (GameManager::IsAction) {
    // The second test covers repeated taps: once the flag is set, the tutorial's tap neither
    // refills nor closes the table.
    if (GameManager::Guide().Asks(tutorial_action::Fridge) && !_activeFoodTable) OpenForTutorial();
    return;
  }
  _activeFoodTable = !_activeFoodTable;
  ActiveFridge(_activeFoodTable);
  Character* cat = room_links::Cat();
  if (_activeFoodTable) {
    AudioManager::Current().Play(SoundType::FridgeOpen);
    if (FoodTable* t = room_links::Table()) t->ShowItem();
    if (cat) {
      cat->StatePause();
      cat->BackToParent(true, true);
    }
    return;
  }
  AudioManager::Current().Play(SoundType::FridgeClose);
  if (cat) cat->StateContinue();
  room_links::SetChangeRoomUI(true);
}

void Kitchen::OpenForTutorial() {
  _activeFoodTable = true;
  ActiveFridge(true);
  AudioManager::Current().Play(SoundType::FridgeOpen);
  // The table is filled before the hand is asked for, because the food's position is read from it.
  if (FoodTable* table = room_links::Table()) table->ShowItem();
  // The hand shows the drag: from the table's food to the cat's mouth.
  if (Tutorial* tutorial = Tutorial::Instance) tutorial->Point(tutorial_action::Feed);
}

void Kitchen::OnShopButton() {
  if (GameManager::IsAction) return;
  // Neither callback captures the kitchen, so both still work if it is gone by the time the ad or
  // the shop closes; the table is looked up afresh.
  Ads::ShowInterstitial(true, [] {
    ScreenRequest request;
    request.screen = Screen::Shop;
    request.page = 1;
    request.close = [] {
      if (FoodTable* t = room_links::Table()) t->InitItemFood();
    };
    OpenScreen(std::move(request));
  }, 0);
}

}  // namespace Home
