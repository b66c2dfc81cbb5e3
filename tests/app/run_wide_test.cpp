// The run-wide objects from their one template: the boot makes the services only with its plugins
// scene, a scene opened on its own has them all before it starts, and placing them again (or
// after a test made its own game manager) makes nothing twice.
#include <gtest/gtest.h>

#include "app/game.h"
#include "core/game_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/loading/run_wide.h"
#include "platform/engine/engine.h"
#include "platform/scene/object.h"
#include "platform/services/ads/unanswered_consent.h"
#include "platform/store/memory_pref_store.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"

namespace {

struct Game {
  engine::MemoryPrefStore store;
  engine::UnansweredConsent consent;
  app::Game game{engine::EngineSettings{}, Services()};

  engine::EngineServices Services() {
    engine::EngineServices s{nullptr, &store};
    s.consent = &consent;
    return s;
  }
  engine::World& World() { return game.engine().world(); }
  int Count(const std::string& name) {
    int n = 0;
    for (engine::Object* o : World().TopLevel()) n += o->name == name;
    return n;
  }
};

}  // namespace

TEST(RunWide, TheBootMakesTheServicesWithThePluginsScene) {
  Game r;
  ASSERT_TRUE(r.game.Boot());
  EXPECT_TRUE(GameManager::Instance);
  EXPECT_FALSE(AnalyticsManager::Instance) << "the outside services wait for the plugins scene";
  for (int i = 0; i < 120 && r.World().ActiveSceneName() != "Plugins"; ++i) r.game.engine().Step(1.0f / 60);
  ASSERT_EQ(r.World().ActiveSceneName(), "Plugins");
  EXPECT_TRUE(AnalyticsManager::Instance);
  EXPECT_TRUE(AdsManager::Instance);
  EXPECT_TRUE(r.World().IsPersistent(AdsManager::Instance->gameObject()));
}

TEST(RunWide, ASceneOpenedOnItsOwnHasThemAllAndPlacingAgainMakesNothingTwice) {
  Game r;
  ASSERT_TRUE(r.game.Boot("CatShowcase"));
  EXPECT_TRUE(AnalyticsManager::Instance && AdsManager::Instance && GameManager::Instance);
  PlaceRunWide(r.World());
  r.game.engine().Step(1.0f / 60);
  EXPECT_TRUE(AudioManager::Instance);
  for (const char* name : {"GameManager", "AudioManager", "CollectionEffectManger", "TextEffectManager", "Services"})
    EXPECT_EQ(r.Count(name), 1) << name;
}

TEST(RunWide, ATestsOwnGameManagerStays) {
  Game r;
  auto& own = r.World().CreateObject("GameManager").AddComponent<GameManager>();
  PlaceRunWide(r.World(), RunWidePart::Objects);
  EXPECT_EQ(GameManager::Instance, &own);
  EXPECT_EQ(r.Count("GameManager"), 1);
  EXPECT_EQ(r.Count("Services"), 0) << "only the part asked for";
}
