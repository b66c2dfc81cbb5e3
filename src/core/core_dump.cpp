/*
 * Builds the dump from the current GameState, taking the tutorial and hub from the running
 * GameManager and the flags from its static members. Each group is filled as an object of its own
 * and then put under its key in the result.
 */
#include "core/core_dump.h"

#include "core/game_manager.h"

engine::Json DumpCoreState() {
  engine::Json out = engine::Json::object();
  // The dump tells what there is, also before the game has started.
  GameManager* gm = GameManager::Instance;
  // Returns before GameState is touched, so a dump without a manager has no keys at all rather
  // than keys with zero values.
  if (!gm) return out;
  GameState& state = GameState::Current();

  engine::Json needs = engine::Json::object(), reduce = engine::Json::object();
  // Both objects use the same names as keys, so a need and its reduce value can be matched by
  // name.
  for (StateType t : kAllStateTypes) {
    needs[std::string(StateTypeName(t))] = state.Needs().Get(t).current;
    reduce[std::string(StateTypeName(t))] = state.Needs().Get(t).reduce;
  }
  out["needs"] = needs;
  out["reduce"] = reduce;
  const DailyChores& chores = state.Chores();
  out["chores"] = {{"Sick", chores.IsSick()}, {"Pee", chores.IsPee()}, {"Hand", chores.IsHand()}};
  out["coin"] = state.Wallet().Balance(LockedType::Coin);
  out["gem"] = state.Wallet().Balance(LockedType::Gem);
  out["level"] = state.Progress().Level();
  out["exp"] = state.Progress().Exp();
  out["tutorial"] = std::string(GameManager::TutorialName(gm->TutorialType()));
  // The hub the mini-games go back to.
  out["hub"] = gm->CurrentScene() == GameManager::SceneState::World ? "World" : "Home";
  out["flags"] = {{"IsAction", GameManager::IsAction.Held()},
                  {"IsPlaying", GameManager::IsPlaying},
                  {"IsSleeping", GameManager::IsSleeping},
                  {"LevelUp", GameManager::LevelUp},
                  {"IsProgressState", GameManager::IsProgressState},
                  {"IsRewardMiniGame", GameManager::IsRewardMiniGame},
                  {"IsClickedWorld", GameManager::IsClickedWorld}};
  engine::Json food = engine::Json::object();
  // Foods with none left are skipped: counts of 3, 0 and 1 give two entries.
  for (const Food& f : state.Food().Foods())
    if (f.Current > 0) food[std::string(FoodTypeName(f.Type))] = f.Current;
  out["food"] = food;
  out["fashion"] = engine::Json(state.Wardrobe().Record());
  return out;
}
