#pragma once
// The mini-game menu: two groups of game buttons. The second group's games are played for a
// reward (the hospital opens straight in the dentist's room for it).
#include <string>
#include <vector>

#include "platform/scene/ref.h"
#include "shared/panels/panel_virtual.h"

class MiniGames : public PanelVirtual {
 public:
  // Editor fields: scene names, one per button of each group.
  std::vector<std::string> scenes;
  std::vector<std::string> specialScenes;
  // The locked mark of each button, shown while its game is not in the game yet.
  std::vector<engine::Ref<engine::Object>> locks;
  std::vector<engine::Ref<engine::Object>> specialLocks;

  void Fields(engine::FieldVisitor& v) override;
  void Open(Callback<> close) override;

  // Runs just before a game scene loads; may be empty.
  void OnPlay(Callback<> onPlay) { _onPlay = std::move(onPlay); }
  void ButtonPlay(int id);
  void ButtonPlaySpecial(int id);
  void PlaySpecialScene();
  // False while a game's scene is not in the game yet: its button shows locked.
  static bool IsUnlocked(const std::string& scene);
  // "locked": the games of both groups whose buttons show locked.
  void DumpState(engine::Json& out) const override;

 private:
  bool Play(const std::string& scene);
  static void ShowLocks(const std::vector<std::string>& games, const std::vector<engine::Ref<engine::Object>>& marks);

  Callback<> _onPlay;
  int _id = 0;
};
