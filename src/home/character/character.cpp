/*
 * Runs the cat's thought timer and chooses its idle animation from its needs, on top of CatBody.
 * StateContinue enters Thought and sets a wait, UpdateBrain counts it down and then calls
 * NeedCheck through _complete, and StatePause breaks the cycle off. While the tutorial runs,
 * StateContinue does nothing, the guide's idle comes before the one the needs give, and the dirt
 * is reset instead of redrawn.
 */
#include "home/character/character.h"

#include "core/game_manager.h"
#include "core/game_state.h"
#include "framework/audio/audio_manager.h"
#include "home/character/bubble.h"
#include "home/home_manager.h"
#include "platform/base/random.h"
#include "shared/money.h"

namespace Home {

std::string_view Character::StateName(State s) {
  switch (s) {
    case State::None: return "None";
    case State::Thought: return "Thought";
    case State::Move: return "Move";
    case State::Angry: return "Angry";
  }
  return "?";
}

void Character::Fields(engine::FieldVisitor& v) {
  CatBody::Fields(v);
  v.Field("state", state, {"None", "Thought", "Move", "Angry"});
  v.Field("starFx", starFx);
  v.Field("heartFx", heartFx);
  v.Field("bubble", bubble);
  v.Field("fxChilli", fxChilli);
}

void Character::SetHome(HomeManager& home) {
  _home = engine::Ref<HomeManager>(home);
  SetSurroundings(home, home);
}

HomeManager* Character::Manager() const { return _home.Get(); }

void Character::LoadData() {
  CatBody::LoadData();
  if (!IsTutorialPending()) return;
  // Without its script the tutorial could ask for nothing and would lock the home for good.
  if (!GameManager::Guide().HasScript()) return AbandonTutorial("the tutorial's script is missing or unreadable");
  PlayEatTutorial();
}

void Character::EndLoading() {
  if (_start) {
    // Moved out and cleared before the call, so it runs once and may itself set a new start
    // without losing it.
    Callback<> start = std::move(_start);
    _start = nullptr;
    start();
    return;
  }
  StateContinue();
  float feeling = GameState::Current().Needs().Fraction(StateType::Feeling);
  AudioManager::Current().Play(feeling > 0.2f ? SoundType::HappyGreeting : SoundType::SadGreeting);
}

void Character::UpdateBrain(float dt) {
  UpdateConfigWhenGameLocked();
  // The test on _time lets each wait end only once: after it reaches 0 nothing more fires until
  // StateContinue sets a new one.
  if (state != State::Thought || _time <= 0) return;
  _time -= dt;
  if (_time <= 0) Invoke(_complete);
}

void Character::Arrived() {
  ResetDefaultAnim();
  StateContinue();
}

void Character::GoToRoom(engine::Object* parent, bool backToOrigin, bool isSkin) {
  SetParentObject(parent);
  BackToParent(backToOrigin, false);
  // Without backToOrigin the state and any running wait stay as they were.
  if (backToOrigin) StateContinue();
  if (isSkin) SetSkin();
  else SetSkinInBath();
}

void Character::StatePause() {
  // Outside Thought the timer does not count, so the _complete left behind cannot fire before
  // StateContinue replaces it.
  state = State::None;
  _animName.clear();
  _time = 0;
  ShowBubble(false);
  ResetDefaultAnim();
}

void Character::StateContinue() {
  // Returns before touching the state or the timer, so no new thought is timed during the
  // tutorial.
  if (GameManager::InTutorial()) return;
  state = State::Thought;
  _time = float(engine::Random::Range(3, 5));
  ShowBubble(false);
  _complete = engine::WhileAlive(engine::Ref<Character>(*this), [](Character& c) { c.NeedCheck(); });
}

std::string Character::IdleAnimationName() const {
  const GameState& game = GameState::Current();
  if (game.Chores().IsSick()) return "idle_sick";
  if (game.Needs().Fraction(StateType::Alertness) < 0.2f) return "idle_tired";
  float feeling = game.Needs().Fraction(StateType::Feeling);
  if (feeling >= 0.5f) return "idle_happy";
  if (feeling >= 0.2f) return "idle_normal";
  return "idle_sad";
}

void Character::ResetDefaultAnim() {
  // The tutorial's steps each give the idle their script names.
  std::string_view idle = GameManager::Guide().Idle();
  // An empty name from the guide leaves the choice to the needs.
  if (idle.empty()) return Play(IdleAnimationName(), true);
  Play(idle, true);
}

std::string Character::WalkAnimation() const { return GameState::Current().Chores().IsSick() ? "walk_sick" : "walk"; }

void Character::SetSkinInBath() { WearSkins({"Ao_Nhatam/Bath", "Body/Body"}); }

void Character::RedrawDirt() {
  if (GameManager::InTutorial()) ResetDirty();
  else CatBody::RedrawDirt();
}

void Character::MarksScrubbed() {
  // The coin is saved at once; the flight only shows it arriving.
  engine::Vec2 origin = transform().Position().xy() + engine::Vec2{0, 1};
  // One coin, its flight starting one unit above the cat's own position.
  Money::PayOut(LockedType::Coin, 1, origin, 1);
}

void Character::ShowBubble(bool visible) {
  if (Bubble* b = bubble.Get()) b->Show(visible);
}

}  // namespace Home
