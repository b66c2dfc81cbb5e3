/*
 * Runs the menu that starts mini-games from two lists of scene names, one of them played for a
 * reward. Open marks the games that cannot be played yet, and a button press passes its index to
 * ButtonPlay or ButtonPlaySpecial. Both go through Play, which refuses a locked game or closes the
 * menu and runs the _onPlay action, before the scene is loaded.
 */
#include "shared/panels/mini_games.h"

#include "core/game_manager.h"
#include "framework/loading/loading_manager.h"
#include "platform/base/log.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"

void MiniGames::Fields(engine::FieldVisitor& v) {
  v.Field("scenes", scenes);
  v.Field("specialScenes", specialScenes);
  v.Field("locks", locks);
  v.Field("specialLocks", specialLocks);
}

void MiniGames::Open(Callback<> close) {
  PanelVirtual::Open(std::move(close));
  // Read at every opening: a game's scene may have come into the game meanwhile.
  ShowLocks(scenes, locks);
  ShowLocks(specialScenes, specialLocks);
}

void MiniGames::ShowLocks(const std::vector<std::string>& games, const std::vector<engine::Ref<engine::Object>>& marks) {
  // Walks the marks, not the games, so a mark without a game stays on: with three marks and two
  // names the third shows locked.
  for (std::size_t i = 0; i < marks.size(); ++i)
    if (engine::Object* mark = marks[i].Get()) mark->SetActive(i >= games.size() || !IsUnlocked(games[i]));
}

bool MiniGames::IsUnlocked(const std::string& scene) {
  LoadingManager* loading = LoadingManager::Instance();
  // Without a loading manager every game counts as locked. A true result from Play therefore also
  // means the manager was there, which the callers rely on when they load the scene.
  return loading && loading->IsPlayable(scene);
}

void MiniGames::DumpState(engine::Json& out) const {
  engine::Json locked = engine::Json::array();
  for (const auto* group : {&scenes, &specialScenes})
    for (const std::string& scene : *group)
      if (!IsUnlocked(scene)) locked.push_back(scene);
  out["locked"] = locked;
}

bool MiniGames::Play(const std::string& scene) {
  // A game that is not in the game yet keeps the menu open: the press does nothing else.
  if (!IsUnlocked(scene)) {
    engine::Log::Info("MiniGames: " + scene + " is not in the game yet; press refused");
    return false;
  }
  ButtonClose();
  Invoke(_onPlay);
  return true;
}

void MiniGames::ButtonPlay(int id) {
  if (id < 0 || id >= static_cast<int>(scenes.size())) {
    engine::Log::Warning("MiniGames: no game at button " + std::to_string(id));
    return;
  }
  // Copied before Play, which closes the menu and runs outside code, so the name used for loading
  // does not depend on the list afterwards.
  const std::string scene = scenes[id];
  if (Play(scene)) LoadingManager::Instance()->LoadScene(scene, 1);
}

void MiniGames::ButtonPlaySpecial(int id) {
  // Kept in the member so that PlaySpecialScene, which takes no argument, can start the chosen
  // game; the range is checked there.
  _id = id;
  PlaySpecialScene();
}

void MiniGames::PlaySpecialScene() {
  if (_id < 0 || _id >= static_cast<int>(specialScenes.size())) {
    engine::Log::Warning("MiniGames: no game at special button " + std::to_string(_id));
    return;
  }
  const std::string scene = specialScenes[_id];
  if (!Play(scene)) return;
  // Set after Play has accepted the game, so a refused press leaves the flag alone, and before the
  // load, so it is in place when the scene starts.
  GameManager::IsRewardMiniGame = true;
  LoadingManager::Instance()->LoadScene(scene, 1);
}
