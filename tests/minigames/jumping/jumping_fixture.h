#pragma once
// The jumping game's scene in a test (see game_scene_fixture.h), loaded on its own, so the tower
// is built and the clock set at its first frame. Taps are pressed on the play area as a finger
// would, at world points left and right of the tower.
#include "core/game_state.h"
#include "core/root_manager.h"
#include "game_scene_fixture.h"
#include "minigames/jumping/game_controller.h"
#include "minigames/jumping/jumping_components.h"

struct JumpScene : GameScene {
  using Side = Jumping::Item::Side;
  static constexpr float kSideX = 2.7f;  // world x of a tap to either side
  static constexpr float kTapY = -3.0f;  // below the display, above the floor

  Jumping::GameController* game = nullptr;

  JumpScene() : GameScene("GameJumping", RegisterJumpingComponents) {
    if (engine::Object* o = Find("GameController")) game = o->GetComponent<Jumping::GameController>();
  }

  static Side Other(Side s) { return s == Side::Left ? Side::Right : Side::Left; }
  void TapAt(float worldX) {
    Press({worldX, kTapY});
    Release({worldX, kTapY});
  }
  void Tap(Side side) { TapAt(side == Side::Left ? -kSideX : kSideX); }
  // Taps where the next step is and lets the jump land.
  void Good(int jumps = 1) {
    for (int i = 0; i < jumps; ++i) {
      Tap(game->NextSide());
      Run(0.25f);
    }
  }
  // Taps the other side and lets the fall end.
  void Wrong() {
    Tap(Other(game->NextSide()));
    Run(0.55f);
  }
  Jumping::Item& NextStep() { return *game->StepAt((game->StepId() + 1) % int(game->Items().size())); }
  int Coins() const { return GameState::Current().Wallet().Balance(LockedType::Coin); }
  // Every rewarded video is watched to its end at once from here on.
  void VideosPay() {
    eng.world().CreateObject("Root").AddComponent<RootManager>([](RootManager& r) { r.isTestVideoReward = true; });
  }
  bool Shown(const char* path) { return Active(path); }
};
