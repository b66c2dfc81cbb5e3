#pragma once
// Named saved values with their defaults, each a thin door to the running game state (see
// GameState::Current, the one door the scenes use). Getters read the store every time (nothing
// is cached but the version tag), setters write at once. The version tag is what the analytics
// event names carry.
#include <string>
#include <string_view>

#include "core/wallet.h"

class GameUtils {
 public:
  static constexpr int kDefaultCoin = Wallet::kDefaultCoin;
  static constexpr int kDefaultGem = Wallet::kDefaultGem;
  static constexpr int kTestBalance = Wallet::kTestBalance;

  static bool IsTutorial();
  static void SetIsTutorial(bool value);
  static int Coin();
  static void SetCoin(int value);
  static int Gem();
  static void SetGem(int value);
  static int Level();
  static void SetLevel(int value);
  static float Exp();
  static void SetExp(float value);
  static bool Sick();
  static void SetSick(bool value);
  static bool Pee();
  static void SetPee(bool value);
  static bool Hand();
  static void SetHand(bool value);
  static int JumpingScore();
  static void SetJumpingScore(int value);

  // "VER" and the application version without dots, upper-cased ("1.0.12" -> "VER1012").
  static const std::string& Version();
  static std::string MakeVersionTag(std::string_view appVersion);

  // The test-currency developer switch of the running RootManager: while it is on, empty
  // balances default to 999999 instead of 450 coins and 0 gems.
  static bool IsTestCoin();

 private:
  static inline std::string _version;
  static inline std::string _versionSource;
};
