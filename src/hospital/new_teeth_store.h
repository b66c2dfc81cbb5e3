#pragma once
// Which of the new-tooth designs the player has for good: ids 1 to 8 under the saved flags
// "NewTeeth1" to "NewTeeth8"; tooth 9 is always there and has no flag.
#include <string>
#include <vector>

namespace Hospital {

struct NewTeethStore {
  static constexpr int kFree = 9;

  static std::string Key(int id);
  static bool IsUnlocked(int id);
  // Saves the flag at once (a video's unlock is one value of its own).
  static void Unlock(int id);
  // Pays `price` gems and saves the flag in one commit; false, with nothing paid, when short.
  static bool Buy(int id, int price);
  static std::vector<int> Unlocked();
};

}  // namespace Hospital
