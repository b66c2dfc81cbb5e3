/*
 * Runs the home from loading to leaving it. LoadData sets up the first room and EndLoading starts
 * listeners, music and the level-up card; the loading manager calls them, or Start does when there
 * is none. A room switch has two stages: SwitchRoom changes _roomType at once, and CompleteSwitch
 * later swaps the room objects and _currentRoom, so the two can disagree for a while. RoomClose
 * and RoomOpen bracket a covering panel and are handed to it as callbacks. Each Button method
 * first checks the action lock, and callbacks that touch this scene are tied to its lifetime.
 */
#include "home/home_manager.h"

#include <optional>
#include <string>

#include "core/game_manager.h"
#include "core/game_state.h"
#include "core/game_utils.h"
#include "core/root_manager.h"
#include "core/tutorial_script.h"
#include "framework/audio/audio_manager.h"
#include "framework/config/game_config.h"
#include "framework/loading/loading_manager.h"
#include "home/character/character.h"
#include "home/home_ads.h"
#include "home/home_screens.h"
#include "home/info.h"
#include "home/living_room.h"
#include "home/profile.h"
#include "home/rooms/bath_room.h"
#include "home/rooms/bed_room.h"
#include "home/rooms/food_table.h"
#include "home/rooms/kitchen.h"
#include "home/ui/state_ui.h"
#include "home/ui/stats.h"
#include "platform/base/log.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/world.h"
#include "services/analytics/analytics_manager.h"
#include "shared/money.h"

namespace Home {

namespace {

// Room values are treated as 0 to 3 without gaps: the loop in LoadData, the range check in
// SwitchRoom and the wrap-around of the arrow buttons all rely on it. A new room needs this count,
// RoomObject and the bgs list changed together.
constexpr int kRoomCount = 4;

void LogEvent(const std::string& name) { AnalyticsManager::Current().LogEventWithString(name); }

// Goes from a component reference to its object, passing an empty reference on as null so that
// callers need one check.
template <class T>
engine::Object* ObjectOf(const engine::Ref<T>& ref) {
  T* c = ref.Get();
  return c ? &c->gameObject() : nullptr;
}

}  // namespace

void HomeManager::Fields(engine::FieldVisitor& v) {
  v.Field("livingRoom", livingRoom);
  v.Field("kitchen", kitchen);
  v.Field("bathRoom", bathRoom);
  v.Field("bedRoom", bedRoom);
  v.Field("foodTable", foodTable);
  v.Field("character", character);
  v.Field("profile", profile);
  v.Field("stateUis", stateUis);
  v.Field("bg", bg);
  v.Field("bgs", bgs);
  v.Field("stats", stats);
  v.Field("select", select);
  v.Field("info", info);
  v.Field("marketing", marketing);
}

Home::Character* HomeManager::Character() const { return character.Get(); }
Home::Profile* HomeManager::Profile() const { return profile.Get(); }
Home::Kitchen* HomeManager::Kitchen() const { return kitchen.Get(); }
Home::BathRoom* HomeManager::BathRoom() const { return bathRoom.Get(); }
Home::BedRoom* HomeManager::BedRoom() const { return bedRoom.Get(); }
Home::FoodTable* HomeManager::FoodTable() const { return foodTable.Get(); }
Home::Info* HomeManager::Info() const { return info.Get(); }

// Null means either that the scene lacks this room or that the value is outside the enum; callers
// handle both alike.
engine::Object* HomeManager::RoomObject(RoomType room) const {
  switch (room) {
    case RoomType::Living: return ObjectOf(livingRoom);
    case RoomType::Kitchen: return ObjectOf(kitchen);
    case RoomType::Bathroom: return ObjectOf(bathRoom);
    case RoomType::Bedroom: return ObjectOf(bedRoom);
  }
  return nullptr;
}

bool HomeManager::IsFoodTableOpen() const {
  engine::Object* table = ObjectOf(foodTable);
  return table && table->activeInHierarchy();
}

// A room missing from the scene does not lock anything. The kitchen and the bathroom are both
// asked about an open table, since either can have one.
bool HomeManager::IsLockPlay() const {
  if (Home::Kitchen* k = kitchen.Get(); k && k->ActiveFoodTable()) return true;
  if (Home::BathRoom* b = bathRoom.Get(); b && (b->ActiveFoodTable() || b->IsBath())) return true;
  if (Home::BedRoom* b = bedRoom.Get(); b && b->isBed) return true;
  return false;
}

// Registers the two loading steps and sets _loadingRegistered, which tells Start not to run them a
// second time.
void HomeManager::Awake() {
  engine::Ref<HomeManager> self(this);
  if (LoadingManager* loading = LoadingManager::Instance()) {
    loading->AddCallBackLoadData(engine::WhileAlive(self, [](HomeManager& m) { m.LoadData(); }));
    loading->AddCallBackEndLoading(engine::WhileAlive(self, [](HomeManager& m) { m.EndLoading(); }));
    _loadingRegistered = true;
  }
  // The bank covers the home as the other panels do.
  if (Money* money = Money::Instance)
    money->SetEventMoney(engine::WhileAlive(self, [](HomeManager& m) { m.RoomClose(); }),
                         engine::WhileAlive(self, [](HomeManager& m) { m.RoomOpen(); }));
}

void HomeManager::Start() {
  // The cat meets its home when the home's instance comes up, as the home's other parts do.
  if (Home::Character* cat = character.Get()) cat->SetHome(*this);
  // Without a loading manager (a bare fixture) the home starts at once.
  if (_loadingRegistered) return;
  engine::Log::Info("HomeManager: no loading manager; the home starts without its loading screen");
  // The order matters: LoadData picks the room and places the cat, and EndLoading then starts the
  // need events that draw on them.
  LoadData();
  EndLoading();
}

void HomeManager::OnDestroy() {
  // The listeners point into this scene; they must not outlive it.
  StopListening();
}

// Can run twice for one scene: ButtonWorld or a starting mini-game calls it early, and OnDestroy
// calls it again. Anything added here must stand being repeated.
void HomeManager::StopListening() {
  _needs.Reset();
  GameState::Current().SetExperienceListener({});
}

void HomeManager::ShowBackground(RoomType room) {
  engine::Image* image = bg.Get();
  // The unsigned cast turns a negative room into a huge index, so the one bound check below covers
  // both ends.
  const std::size_t i = std::size_t(room);
  if (!image) return;
  if (i >= bgs.size()) {
    engine::Log::Warning("HomeManager: no background for room " + std::to_string(i) + "; the last one stays");
    return;
  }
  image->sprite = bgs[i];
}

void HomeManager::LoadData() {
  GameManager::IsPlaying = false;
  // Input is one pointer already: there is no second finger to turn off.
  GameManager::Current().SetCurrentScene(GameManager::SceneState::Home);
  // The level panel draws the current experience before it starts listening, so later gains build
  // on a bar that is already right.
  if (Home::Profile* p = profile.Get()) {
    p->ShowExp();
    GameState::Current().SetExperienceListener(
        engine::WhileAlive(engine::Ref<Home::Profile>(p), [](Home::Profile& pr, float v) { pr.CollectExp(v); }));
  }
  _roomType = RoomType::Living;
  ShowBackground(_roomType);
  // Sets each room on or off explicitly, so the result does not depend on which rooms the scene
  // file left active.
  for (int r = 0; r < kRoomCount; ++r)
    if (engine::Object* o = RoomObject(RoomType(r))) o->SetActive(RoomType(r) == _roomType);
  _currentRoom = RoomObject(_roomType);
  MoveSelect(_roomType);
  if (Home::Character* cat = character.Get()) cat->GoToRoom(_currentRoom.Get(), false, true);
  // One app-open advert at most per run, on the first arrival at home.
  if (!GameConfig::IsFirst) {
    // Despite its name, true here means the first arrival has been dealt with. It is set before
    // the advert is asked for, so later arrivals skip this block even if no advert was available.
    GameConfig::IsFirst = true;
    Ads::ShowAppOpenIfAvailable();
  }
}

void HomeManager::EndLoading() {
  AddHomeEvent();
  AudioManager::Current().Play(MusicType::Home);
  // Coming into the home is a break; the level-up card, when it shows, comes first.
  if (!GameManager::LevelUp) Ads::AtBreak();
  if (GameManager::LevelUp) {
    GameManager::LevelUp = false;
    if (Home::Profile* p = profile.Get()) p->ShowLevelUp();
    // The reward is counted up on the label when it is collected.
    GameState& state = GameState::Current();
    // Only the label is changed, not the wallet: with a balance of 500 and a reward of 100 it
    // shows 400, leaving the 100 to be counted up.
    if (Money* money = Money::Instance; money && state.HasLevelTable()) {
      const auto& levels = state.Levels().levels;
      const int level = state.Progress().Level();
      // The level is used directly as an index into the table. The sign is checked before the
      // unsigned cast, and a level outside the table leaves the label as it was.
      if (level >= 0 && std::size_t(level) < levels.size())
        money->ShowCoin(state.Wallet().Balance(LockedType::Coin) - levels[std::size_t(level)].reward);
    }
  }
  // The town-map hint shows only outside the tutorial and until the map button has been accepted
  // once.
  if (Home::Info* i = info.Get()) i->SetIsTitleWorld(!GameManager::InTutorial() && !GameManager::IsClickedWorld);
  if (engine::Object* m = marketing.Get(); m && RootManager::Marketing()) m->SetActive(true);
}

// Listening comes before Refresh, so whatever Refresh announces reaches OnNeed and the bars get
// their first values. Storing the subscription in _needs is what lets StopListening end it.
void HomeManager::AddHomeEvent() {
  NeedsModel& needs = GameState::Current().Needs();
  _needs = needs.Changed().Listen(engine::WhileAlive(
      engine::Ref<HomeManager>(this),
      [](HomeManager& m, StateType type, float fillAmount, bool skip) { m.OnNeed(int(type), fillAmount, skip); }));
  // During the tutorial the bars show what its steps set, not the needs.
  if (!GameManager::InTutorial()) needs.Refresh();
}

// The need's number doubles as the index into stateUis; a need without a bar is skipped. Dirtiness
// goes to the cat as well, because it shows on its body and not just on a bar.
void HomeManager::OnNeed(int i, float fillAmount, bool skip) {
  if (!GameManager::InTutorial())
    if (Home::Stats* s = stats.Get()) s->Show(i);
  if (std::size_t(i) < stateUis.size())
    if (StateUI* bar = stateUis[std::size_t(i)].Get()) bar->Show(fillAmount, skip);
  if (StateType(i) == StateType::Dirty)
    if (Home::Character* cat = character.Get()) cat->SetDirty(fillAmount);
}

// Uses the room's number as an index into stateUis, so the first four bars must stand in room
// order. The local values are reset after the new parent is set, because they are measured from
// that parent; a rect element also has its anchored position zeroed to sit on the bar's anchor.
void HomeManager::MoveSelect(RoomType room) {
  engine::Object* marker = select.Get();
  const std::size_t i = std::size_t(room);
  if (!marker || i >= stateUis.size() || !stateUis[i]) return;
  marker->SetParent(&stateUis[i]->gameObject());
  marker->transform().SetLocalPosition({0, 0, 0});
  marker->transform().SetLocalScale({1, 1, 1});
  if (marker->transform().IsRect()) marker->transform().SetAnchoredPosition({0, 0});
}

// The stats are shown before the lock and same-room checks, so a press that leads nowhere still
// brings them up. Outside the tutorial's own switching steps, a held action lock ends the call
// there.
void HomeManager::SwitchRoom(RoomType room) {
  if (int(room) < 0 || int(room) >= kRoomCount) {
    engine::Log::Warning("HomeManager: no room " + std::to_string(int(room)) + "; switch refused");
    return;
  }
  if (!GameManager::InTutorial())
    if (Home::Stats* s = stats.Get()) s->Show();
  // The tutorial moves between rooms under its own lock in the steps that let it.
  if (GameManager::IsAction && !GameManager::Guide().Asks(tutorial_action::SwitchRoom)) return;
  if (room == _roomType) return;

  // Judged from the room being left, while _roomType still names it and before its object is
  // switched off, which would reset the bath, bed or table state. The answer travels with the
  // callback to the cat's GoToRoom.
  bool backToOrigin = false;
  switch (_roomType) {
    case RoomType::Bedroom: backToOrigin = bedRoom && bedRoom->isBed; break;
    case RoomType::Bathroom: backToOrigin = (bathRoom && bathRoom->IsBath()) || IsFoodTableOpen(); break;
    case RoomType::Kitchen: backToOrigin = IsFoodTableOpen(); break;
    case RoomType::Living: break;
  }

  // Changed before the wait for the interstitial, so another arrow press in that time counts from
  // the new room: two presses of Next from room 0 ask for room 2.
  _roomType = room;
  MoveSelect(room);
  if (Home::Info* i = info.Get()) i->SetChangeRoomUI(true);

  engine::Ref<HomeManager> self(this);
  Callback<> completion = engine::WhileAlive(self, [room, backToOrigin](HomeManager& m) { m.CompleteSwitch(room, backToOrigin); });
  // In the tutorial the swap happens within this call, with no advert and no delay, so its next
  // step finds the new room in place.
  if (GameManager::InTutorial()) {
    completion();
    return;
  }
  Ads::ShowInterstitial(true, std::move(completion), kInterstitialDelay);
}

// Switches off _currentRoom, not the object of _roomType, because _roomType already names the new
// room by now. If the scene lacks the new room, _currentRoom becomes null and the cat is still
// told.
void HomeManager::CompleteSwitch(RoomType room, bool backToOrigin) {
  // Deactivating a room resets what happened in it.
  if (engine::Object* old = _currentRoom.Get()) old->SetActive(false);
  engine::Object* next = RoomObject(room);
  ShowBackground(room);
  if (next) next->SetActive(true);
  _currentRoom = next;
  if (Home::Character* cat = character.Get()) cat->GoToRoom(next, backToOrigin, room != RoomType::Bathroom);
  Ads::AtBreak();
}

// Wraps from the last room to the first: (3 + 1) % 4 is 0. The lock check here is stricter than
// the one in SwitchRoom, which lets a tutorial step through.
void HomeManager::ButtonNext() {
  if (GameManager::IsAction) return;
  SwitchRoom(RoomType((int(_roomType) + 1) % kRoomCount));
}

void HomeManager::ButtonPrevious() {
  if (GameManager::IsAction) return;
  // The room count is added before the remainder is taken because -1 % 4 is -1 in C++: from room 0
  // this gives (0 + 4 - 1) % 4, which is 3.
  SwitchRoom(RoomType((int(_roomType) + kRoomCount - 1) % kRoomCount));
}

// Leaves _roomType alone, since RoomOpen uses it to bring the room back. The cat is paused while
// its object is still active.
void HomeManager::RoomClose() {
  if (engine::Object* room = _currentRoom.Get()) room->SetActive(false);
  if (engine::Image* image = bg.Get()) image->gameObject().SetActive(false);
  if (Home::Character* cat = character.Get()) {
    cat->StatePause();
    cat->gameObject().SetActive(false);
  }
}

// Looks the room up from _roomType, so a switch asked for while the panel was up is respected. The
// cat's object is activated before it continues and is placed, the reverse of RoomClose.
void HomeManager::RoomOpen() {
  engine::Object* room = RoomObject(_roomType);
  if (room) room->SetActive(true);
  _currentRoom = room;
  if (engine::Image* image = bg.Get()) image->gameObject().SetActive(true);
  if (Home::Character* cat = character.Get()) {
    cat->gameObject().SetActive(true);
    cat->StateContinue();
    cat->GoToRoom(room, true, _roomType != RoomType::Bathroom);
  }
}

// Refuses nothing while IsProgressState is off. The first matching reason wins, so a cat both sick
// and sleepy shows Sick. An alertness of exactly 0.2 still plays; 0.19 does not. Without a cat in
// the scene the refusal stands, just with nothing to show it.
bool HomeManager::RefusePlay() {
  if (!GameManager::IsProgressState) return false;
  const GameState& state = GameState::Current();
  Home::Character* cat = character.Get();
  std::optional<Home::Character::AngryState> why;
  if (state.Chores().IsSick()) why = Home::Character::AngryState::Sick;
  else if (state.Chores().IsPee()) why = Home::Character::AngryState::Toilet;
  else if (state.Needs().Fraction(StateType::Alertness) < kSleepyAlertness) why = Home::Character::AngryState::Sleep;
  if (!why) return false;
  if (cat) cat->Angry(*why, true);
  return true;
}

void HomeManager::ButtonPlay(bool isConsole) {
  if (GameManager::IsAction || IsLockPlay()) return;
  if (RefusePlay()) return;
  // Has to come before the zoom: ViewToTelevision takes the action lock, and SwitchRoom normally
  // returns early under it.
  if (_roomType != RoomType::Living) SwitchRoom(RoomType::Living);
  Home::LivingRoom* room = livingRoom.Get();
  if (!room) {
    engine::Log::Warning("HomeManager: no living room to zoom into; Play refused");
    return;
  }
  engine::Ref<HomeManager> self(this);
  room->ViewToTelevision(engine::WhileAlive(self, [isConsole](HomeManager& m) { m.OpenMiniGames(isConsole); }));
  AudioManager::Current().Play(SoundType::PlayGame);
}

// Runs when the zoom to the television has ended, with the display slid away and the cat paused.
// Closing the menu must therefore undo both: RoomOpen continues the cat and Info's Play toggles
// the display back.
void HomeManager::OpenMiniGames(bool isConsole) {
  LogEvent(std::string(isConsole ? "Console" : "Button") + "_" + GameUtils::Version() + "_Play");
  engine::Ref<HomeManager> self(this);
  ScreenRequest request;
  request.screen = Screen::MiniGames;
  request.open = engine::WhileAlive(self, [](HomeManager& m) { m.RoomClose(); });
  request.close = engine::WhileAlive(self, [](HomeManager& m) {
    m.RoomOpen();
    if (Home::Info* i = m.Info()) i->Play();
  });
  // Holds a plain reference instead of using WhileAlive, so the audio stops and IsPlaying is set
  // even if the home has gone; only StopListening needs it alive.
  request.play = [self] {
    AudioManager::Current().StopAll();
    GameManager::IsPlaying = true;
    if (HomeManager* m = self.Get()) m->StopListening();
  };
  if (OpenScreen(std::move(request))) return;
  // No menu to cover the home: bring back what the zoom put away.
  if (Home::Info* i = info.Get(); i && i->IsHide) i->Play();
  if (Home::Character* cat = character.Get()) cat->StateContinue();
}

void HomeManager::ButtonWorld() {
  if (GameManager::IsAction || IsLockPlay()) return;
  if (RefusePlay()) return;
  // A town that is missing or still a placeholder would leave the player nowhere to play.
  LoadingManager* loading = LoadingManager::Instance();
  // Checked before anything is changed, so a refused press leaves the music, the cat and the hint
  // as they were.
  if (!loading || !loading->IsPlayable("World")) {
    engine::Log::Info("Home: the town map is not in the game yet; press refused");
    return;
  }
  if (!GameManager::IsClickedWorld) {
    GameManager::IsClickedWorld = true;
    if (Home::Info* i = info.Get()) i->SetIsTitleWorld(false);
  }
  if (Home::Character* cat = character.Get()) cat->StatePause();
  AudioManager::Current().StopMusic();
  loading->LoadScene("World", 1);
  // Drops the listeners now instead of waiting for OnDestroy, so need and experience changes after
  // this point do not reach a home being left.
  StopListening();
}

// isHome only chooses the name of the logged event. The page depends on the room: 2 from the
// kitchen, 1 from elsewhere.
void HomeManager::ButtonShop(bool isHome) {
  if (GameManager::IsAction) return;
  engine::Ref<HomeManager> self(this);
  ScreenRequest request;
  request.screen = Screen::Shop;
  request.page = _roomType == RoomType::Kitchen ? 2 : 1;
  request.open = engine::WhileAlive(self, [isHome](HomeManager& m) {
    m.RoomClose();
    LogEvent("Button_" + GameUtils::Version() + (isHome ? "_Shop_UI" : "_Shop_Fridge"));
  });
  request.close = engine::WhileAlive(self, [](HomeManager& m) {
    m.RoomOpen();
    // Comes after RoomOpen because a table under a room that is switched off does not count as
    // active and would be skipped.
    if (Home::FoodTable* table = m.FoodTable(); table && table->isActiveAndEnabled()) table->ShowItem();
    Ads::ShowInterstitial(true, {}, 0);
    LogEvent("Back_" + GameUtils::Version() + "_Shop");
  });
  OpenScreen(std::move(request));
}

void HomeManager::ButtonFashion() {
  if (GameManager::IsAction) return;
  engine::Ref<HomeManager> self(this);
  ScreenRequest request;
  request.screen = Screen::Fashion;
  request.open = engine::WhileAlive(self, [](HomeManager& m) {
    m.RoomClose();
    LogEvent("Button_" + GameUtils::Version() + "_Fashion_Fridge");
  });
  request.close = engine::WhileAlive(self, [](HomeManager& m) {
    m.RoomOpen();
    // The skin is applied once RoomOpen has made the cat active again, so a change made in the
    // wardrobe shows on return.
    if (Home::Character* cat = m.Character()) cat->SetSkin();
    Ads::ShowInterstitial(true, {}, 0);
    LogEvent("Back_" + GameUtils::Version() + "_Fashion");
  });
  OpenScreen(std::move(request));
}

// The settings are a popup over the visible room, so RoomClose and RoomOpen are not used. The
// callbacks capture nothing of the home and need no lifetime guard.
void HomeManager::ButtonSetting() {
  if (GameManager::IsAction) return;
  ScreenRequest request;
  request.screen = Screen::Setting;
  request.open = [] { Ads::ShowBanner(); };
  request.close = [] {
    Ads::ShowInterstitial(true, {}, 0);
    Ads::HideBanner();
  };
  OpenScreen(std::move(request));
}

void HomeManager::ButtonProfile() {
  if (GameManager::IsAction) return;
  if (Home::Profile* p = profile.Get()) p->ShowProfile();
}

}  // namespace Home
