#include "core/core_dump.h"

#include "core/game_manager.h"
#include "core/game_utils.h"

engine::Json DumpCoreState() {
  engine::Json out = engine::Json::object();
  GameManager* gm = GameManager::Instance;
  if (!gm) return out;

  engine::Json needs = engine::Json::object(), reduce = engine::Json::object();
  for (StateType t : kAllStateTypes) {
    needs[std::string(StateTypeName(t))] = gm->Current(t);
    reduce[std::string(StateTypeName(t))] = gm->GetState(t).reduce;
  }
  out["needs"] = needs;
  out["reduce"] = reduce;
  out["chores"] = {{"Sick", gm->IsSick()}, {"Pee", gm->IsPee()}, {"Hand", gm->IsHand()}};
  out["coin"] = GameUtils::Coin();
  out["gem"] = GameUtils::Gem();
  out["level"] = GameUtils::Level();
  out["exp"] = GameUtils::Exp();
  out["tutorial"] = std::string(GameManager::TutorialName(gm->TutorialType()));
  out["flags"] = {{"IsAction", GameManager::IsAction.Held()},
                  {"IsPlaying", GameManager::IsPlaying},
                  {"IsSleeping", GameManager::IsSleeping},
                  {"LevelUp", GameManager::LevelUp},
                  {"IsProgressState", GameManager::IsProgressState},
                  {"IsRewardMiniGame", GameManager::IsRewardMiniGame},
                  {"IsClickedWorld", GameManager::IsClickedWorld}};
  engine::Json food = engine::Json::object();
  for (const Food& f : gm->Foods())
    if (f.Current > 0) food[std::string(FoodTypeName(f.Type))] = f.Current;
  out["food"] = food;
  out["fashion"] = engine::Json(gm->FashionRecord());
  return out;
}
