#include "core/game_utils.h"

#include <cctype>

#include "core/my_pref.h"
#include "platform/engine/engine.h"

bool GameUtils::IsTestCoin() { return testCurrencySwitch && testCurrencySwitch(); }

bool GameUtils::IsTutorial() { return MyPref::GetBool("Tutorial", true); }
void GameUtils::SetIsTutorial(bool value) { MyPref::SetBool("Tutorial", value); }

int GameUtils::Coin() { return MyPref::GetInt("Coin", IsTestCoin() ? kTestBalance : kDefaultCoin); }
void GameUtils::SetCoin(int value) { MyPref::SetInt("Coin", value); }

int GameUtils::Gem() { return MyPref::GetInt("Gem", IsTestCoin() ? kTestBalance : kDefaultGem); }
void GameUtils::SetGem(int value) { MyPref::SetInt("Gem", value); }

int GameUtils::Level() { return MyPref::GetInt("Level", 0); }
void GameUtils::SetLevel(int value) { MyPref::SetInt("Level", value); }

float GameUtils::Exp() { return MyPref::GetFloat("Exp", 0.0f); }
void GameUtils::SetExp(float value) { MyPref::SetFloat("Exp", value); }

bool GameUtils::Sick() { return MyPref::GetBool("Sick", true); }
void GameUtils::SetSick(bool value) { MyPref::SetBool("Sick", value); }

bool GameUtils::Pee() { return MyPref::GetBool("Pee", true); }
void GameUtils::SetPee(bool value) { MyPref::SetBool("Pee", value); }

bool GameUtils::Hand() { return MyPref::GetBool("Hand", true); }
void GameUtils::SetHand(bool value) { MyPref::SetBool("Hand", value); }

int GameUtils::JumpingScore() { return MyPref::GetInt("JumpingScore", 0); }
void GameUtils::SetJumpingScore(int value) { MyPref::SetInt("JumpingScore", value); }

std::string GameUtils::MakeVersionTag(std::string_view appVersion) {
  std::string tag = "VER";
  for (char c : appVersion)
    if (c != '.') tag += char(std::toupper(static_cast<unsigned char>(c)));
  return tag;
}

const std::string& GameUtils::Version() {
  // Cached for the run; a new engine with another version (tests) recomputes it.
  const std::string& source = engine::Engine::Current().settings().version;
  if (_version.empty() || source != _versionSource) {
    _versionSource = source;
    _version = MakeVersionTag(source);
  }
  return _version;
}
