/*
 * Remembers the unlocked teeth as one saved bool for each id, under keys such as NewTeeth3. The id
 * kFree counts as unlocked without being saved, and ids outside 1 to kFree are refused.
 */
#include "hospital/new_teeth_store.h"

#include "core/game_state.h"

namespace Hospital {

std::string NewTeethStore::Key(int id) { return "NewTeeth" + std::to_string(id); }

bool NewTeethStore::IsUnlocked(int id) {
  if (id == kFree) return true;
  if (id < 1 || id > kFree) return false;
  return GameState::Current().Prefs().GetBool(Key(id), false);
}

void NewTeethStore::Unlock(int id) {
  if (id < 1 || id >= kFree) return;
  SavedValues& prefs = GameState::Current().Prefs();
  prefs.SetBool(Key(id), true);
  // A bool waits for the next flushing write; an unlock must not wait.
  prefs.Flush();
}

bool NewTeethStore::Buy(int id, int price) {
  if (id < 1 || id >= kFree) return false;
  GameState& state = GameState::Current();
  // The bool is set in the callback given to the wallet, so the unlock is tied to the purchase and
  // not made beforehand.
  return state.Wallet().Buy(LockedType::Gem, price, [&state, id] { state.Prefs().SetBool(Key(id), true); });
}

std::vector<int> NewTeethStore::Unlocked() {
  std::vector<int> ids;
  for (int id = 1; id <= kFree; ++id)
    if (IsUnlocked(id)) ids.push_back(id);
  return ids;
}

}  // namespace Hospital
