// The level panel's buttons: collecting a reward, closing the card, and the mini-game shortcut.
#include "core/game_manager.h"
#include "core/game_state.h"
#include "core/tutorial_script.h"
#include "home/character/character.h"
#include "home/home_ads.h"
#include "home/home_manager.h"
#include "home/profile.h"
#include "home/tutorial/tutorial.h"
#include "platform/scene/object.h"
#include "shared/money.h"

namespace Home {

namespace {
constexpr float kTutorialHunger = -70;  // the first meal wears off so the cat is hungry again
}

void Profile::CountReward(int reward, std::function<void()> then) {
  engine::Ref<Profile> self(this);
  Callback<> done;
  if (then) done = engine::WhileAlive(self, [then = std::move(then)](Profile&) { then(); });
  Money::CountUp(LockedType::Coin, reward, {0, 0}, kRewardCoins, CoinCounter::EffectFlight(), std::move(done));
}

void Profile::ButtonContinueReward() {
  // A second press while the card turns would pay the count twice.
  if (infoComplete && !infoComplete->activeInHierarchy()) return;
  if (engine::Object* o = infoComplete.Get()) o->SetActive(false);
  ShowProfile();
  const int reward = RewardOf(Level());
  if (GameManager::InTutorial()) {
    if (Tutorial* t = Tutorial::Instance) t->CollectCoin(reward);
    // The home's label shows the balance at once: the count runs on the tutorial's own bar.
    Money::CountUp(LockedType::Coin, reward, {0, 0}, 0, nullptr);
    return;
  }
  CountReward(reward, nullptr);
}

void Profile::ButtonContinueProfile() {
  if (!IsShown() || (infoNext && !infoNext->activeInHierarchy())) return;
  Close();
  if (GameManager::Guide().Ends(tutorial_action::ContinueProfile)) {
    GameManager::HoldLockForTutorial();
    if (Character* cat = HomeManager::Instance ? HomeManager::Instance->Character() : nullptr)
      cat->PlayBathRoomTutorial();
    GameState::Current().Addition(StateType::Satiety, kTutorialHunger);
    return;
  }
  if (GameManager::InTutorial()) return;
  Ads::ShowInterstitial(true, nullptr, 0);
  Ads::HideBanner();
}

void Profile::ButtonGoToMiniGame() {
  if (!IsShown() || !GameManager::Guide().Allows(tutorial_action::MiniGameShortcut)) return;
  Close();
  Ads::HideBanner();
  if (HomeManager* home = HomeManager::Instance) home->SwitchRoom(RoomType::Living);
  CountReward(RewardOf(Level()), [] {
    if (HomeManager* home = HomeManager::Instance) home->ButtonPlay(false);
  });
}

}  // namespace Home
