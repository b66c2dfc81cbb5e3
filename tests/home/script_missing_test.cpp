// A first game whose tutorial script cannot be read: the warning says so and the home gives way to
// free play at once rather than wait under a lock no step would ever lift.
#include <gtest/gtest.h>

#include "core/game_state.h"
#include "home/character/character.h"
#include "home/home_components.h"
#include "home/home_manager.h"
#include "home/tutorial/tutorial.h"
#include "platform/base/json.h"
#include "platform/scene/world.h"
#include "run_wide_game.h"
#include "services/services_components.h"
#include "shared/shared_components.h"

namespace {

// The home of a first game, its overlay made before it as at boot, with a game manager reading
// its tutorial's script from `script`.
struct FirstGame : RunWideGame {
  explicit FirstGame(const std::string& script) : RunWideGame(true) {
    RegisterSharedComponents(eng.registry());
    RegisterServicesComponents(eng.registry());
    RegisterHomeComponents(eng.registry());
    eng.world().CreateObject("GameManager").AddComponent<GameManager>([&](GameManager& m) { m.tutorialPath = script; });
    PlaceRunWide();
    if (auto data = engine::LoadJsonFile(eng.settings().assetDir + "/prefabs/Tutorial.json")) eng.world().Instantiate(*data);
    Frames(1);
    EXPECT_TRUE(eng.world().LoadScene("Home"));
    Frames(3);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) eng.Step(1.0f / 60);
  }
  bool Logged(const std::string& words) {
    for (auto& e : eng.log().Entries())
      if (e.message.find(words) != std::string::npos) return true;
    return false;
  }
};

TEST(TutorialScriptMissing, AFirstGameGivesWayToFreePlayWithAWarning) {
  FirstGame g("data/no_such_tutorial.json");
  EXPECT_TRUE(g.Logged("Tutorial script data/no_such_tutorial.json: cannot read"));
  EXPECT_TRUE(g.Logged("the tutorial's script is missing or unreadable; the home runs without the tutorial"));
  EXPECT_EQ(GameManager::Current().TutorialType(), GameManager::Tutorial::None);
  EXPECT_FALSE(GameManager::IsAction) << "nothing locks the home";
  EXPECT_FALSE(GameState::Current().Progress().IsTutorial()) << "the next start keeps what is played now";
  EXPECT_EQ(Home::Tutorial::Instance, nullptr) << "the overlay went with the tutorial";
  Home::Character* cat = Home::HomeManager::Current().Character();
  ASSERT_NE(cat, nullptr);
  EXPECT_EQ(cat->state, Home::Character::State::Thought) << "the cat thinks as in free play";
}

TEST(TutorialScriptMissing, WithTheShippedScriptTheSameFirstGameGreetsUnderTheTutorialsLock) {
  FirstGame g("data/tutorial.json");
  EXPECT_EQ(GameManager::Current().TutorialType(), GameManager::Tutorial::Eat);
  EXPECT_EQ(GameManager::IsAction.Owners(), std::vector<std::string>{"the tutorial"});
  EXPECT_NE(Home::Tutorial::Instance, nullptr);
}

}  // namespace
