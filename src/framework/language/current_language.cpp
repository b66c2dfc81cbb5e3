#include "framework/language/current_language.h"

#include "core/game_state.h"
#include "core/my_pref.h"

Language CurrentLanguage() {
  // A screen opened on its own may run without a game; its texts are then English.
  if (!GameState::HasCurrent()) return Language::Eng;
  return MyPref::GetInt("KEY_LANGUAGE", 0) == 2 ? Language::Vie : Language::Eng;
}
