/*
 * Gives static access to single saved values by forwarding to the running game state. Tutorial,
 * level, experience, chore and score calls go to its SavedProgress, coins and gems to its Wallet.
 * A GameState must exist before any of those calls, as GameState::Current asserts. The test-coin
 * switch comes from RootManager and the version tag from the engine settings instead.
 */
#include "core/game_utils.h"

#include <cctype>

#include "core/game_state.h"
#include "core/root_manager.h"
#include "platform/engine/engine.h"

namespace {
// Looked up again on each call, so callers follow a change of the current state; a kept reference
// would end with its state.
SavedProgress& Progress() { return GameState::Current().Progress(); }
Wallet& Purse() { return GameState::Current().Wallet(); }
}  // namespace

bool GameUtils::IsTutorial() { return Progress().IsTutorial(); }
void GameUtils::SetIsTutorial(bool value) { Progress().SetIsTutorial(value); }

int GameUtils::Coin() { return Purse().Balance(LockedType::Coin); }
void GameUtils::SetCoin(int value) { Purse().Set(LockedType::Coin, value); }

int GameUtils::Gem() { return Purse().Balance(LockedType::Gem); }
void GameUtils::SetGem(int value) { Purse().Set(LockedType::Gem, value); }

int GameUtils::Level() { return Progress().Level(); }
void GameUtils::SetLevel(int value) { Progress().SetLevel(value); }

float GameUtils::Exp() { return Progress().Exp(); }
void GameUtils::SetExp(float value) { Progress().SetExp(value); }

bool GameUtils::Sick() { return Progress().Sick(); }
void GameUtils::SetSick(bool value) { Progress().SetSick(value); }

bool GameUtils::Pee() { return Progress().Pee(); }
void GameUtils::SetPee(bool value) { Progress().SetPee(value); }

bool GameUtils::Hand() { return Progress().Hand(); }
void GameUtils::SetHand(bool value) { Progress().SetHand(value); }

int GameUtils::JumpingScore() { return Progress().JumpingScore(); }
void GameUtils::SetJumpingScore(int value) { Progress().SetJumpingScore(value); }

bool GameUtils::IsTestCoin() { return RootManager::TestCoin(); }

std::string GameUtils::MakeVersionTag(std::string_view appVersion) {
  std::string tag = "VER";
  for (char c : appVersion)
    if (c != '.') tag += char(std::toupper(static_cast<unsigned char>(c)));
  return tag;
}

const std::string& GameUtils::Version() {
  // Cached for the run; a new engine with another version (tests) recomputes it.
  const std::string& source = engine::Engine::Current().settings().version;
  // A built tag starts with "VER", so an empty one means it was not computed yet. The raw version
  // is kept beside it because the tag has lost its dots and cannot be compared.
  if (_version.empty() || source != _versionSource) {
    _versionSource = source;
    _version = MakeVersionTag(source);
  }
  return _version;
}
