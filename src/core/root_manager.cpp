#include "core/root_manager.h"

#include "core/developer_switches.h"
#include "core/game_state.h"
#include "platform/engine/engine.h"
#include "platform/scene/fields.h"

void RootManager::Fields(engine::FieldVisitor& v) {
  v.Field("isTestAD", isTestAD);
  v.Field("isTestVideoReward", isTestVideoReward);
  v.Field("isTestCoin", isTestCoin);
  v.Field("isDisableLog", isDisableLog);
  v.Field("isMarketing", isMarketing);
}

void RootManager::Awake() {
  engine::Engine& eng = engine::Engine::Current();
  // The switches live for the whole run, whichever scene brought them.
  gameObject().world().MarkPersistent(gameObject());
  const engine::EngineSettings& settings = eng.settings();
  for (auto [name, flag] : {std::pair{"isTestAD", &isTestAD}, std::pair{"isTestVideoReward", &isTestVideoReward},
                            std::pair{"isTestCoin", &isTestCoin}, std::pair{"isDisableLog", &isDisableLog},
                            std::pair{"isMarketing", &isMarketing}})
    *flag = DeveloperSwitch(settings, name).value_or(*flag);

  // Showcase mode first, so that the log it keeps on is the log the flag reports.
  if (isMarketing) {
    isTestAD = true;
    isTestVideoReward = true;
    isTestCoin = true;
    isDisableLog = false;
    // Later starts neither wipe the store nor run the tutorial.
    GameState::Current().Progress().SetIsTutorial(false);
  }
  eng.log().SetEnabled(!isDisableLog);
}
