/*
 * Decides at game start whether the saved store is emptied. The tutorial mark settles it when it
 * can be read as an int; otherwise any progress key found in the store prevents the wipe. The skip
 * option has to be applied before the mark is read, because the decision rests on that reading.
 */
#include "core/first_run_wipe.h"

#include "core/food_stock.h"
#include "platform/base/log.h"

namespace {

constexpr const char* kTutorial = "Tutorial";

enum class TutorialMark { Running, Done, Unknown };

TutorialMark ReadMark(SavedValues& prefs) {
  // The type is tested first because the default of true below would make a missing mark read as a
  // running tutorial and lead to a wipe.
  if (prefs.TypeOf(kTutorial) != SavedType::Int) return TutorialMark::Unknown;
  return prefs.GetBool(kTutorial, true) ? TutorialMark::Running : TutorialMark::Done;
}

std::string Join(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

}  // namespace

std::vector<std::string> ProgressKeysPresent(SavedValues& prefs) {
  std::vector<std::string> keys = {"Coin", "Gem", "Level", "Exp", "JumpingScore", "Fashion"};
  // Relies on food values running without gaps from 0 to the count minus one; Empty lies outside
  // that range.
  for (int i = 0; i < kFoodTypeCount; ++i) keys.push_back(FoodStock::SavedKey(FoodType(i)));
  for (int n = 1; n <= 8; ++n) keys.push_back("NewTeeth" + std::to_string(n));
  // Presence alone counts: a saved Coin of 0 is still progress.
  std::erase_if(keys, [&](const std::string& k) { return !prefs.HasKey(k); });
  return keys;
}

void RunFirstRunWipe(SavedValues& prefs, SavedProgress& progress, bool skipTutorial) {
  if (skipTutorial) progress.SetIsTutorial(false);
  TutorialMark mark = ReadMark(prefs);
  if (mark == TutorialMark::Done) return;
  if (mark == TutorialMark::Unknown) {
    std::vector<std::string> found = ProgressKeysPresent(prefs);
    // An unknown mark with no progress keys falls through to the wipe, as a brand-new store does.
    if (!found.empty()) {
      const char* what = prefs.HasKey(kTutorial) ? "damaged" : "missing or unreadable";
      engine::Log::Warning(std::string("Saved Tutorial is ") + what + " while the store holds progress (" + Join(found) +
                           "); nothing is wiped and the tutorial counts as done");
      progress.SetIsTutorial(false);
      return;
    }
  }
  // The player is in the tutorial (or has never started): begin from an empty store.
  prefs.DeleteAll();
  // From now on the mark tells a running tutorial from a lost mark.
  progress.SetIsTutorial(true);
}
