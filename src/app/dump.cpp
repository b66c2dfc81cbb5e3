#include "app/dump.h"

#include "app/scene_modules.h"
#include "core/core_dump.h"
#include "framework/audio/audio_dump.h"
#include "framework/language/current_language.h"
#include "framework/loading/loading_manager.h"
#include "platform/audio/audio_device.h"
#include "platform/engine/engine.h"
#include "services/ads/ads_dump.h"
#include "services/analytics/analytics_dump.h"
#include "services/house_ads/house_ads_dump.h"
#include "shared/town_screens_dump.h"

namespace app {

namespace {
// The game keeps its numbers in single precision; printing them with seven significant digits
// shows 0.085 rather than the 0.08500000089406967 a float widens to.
void RoundFloats(engine::Json& j) {
  if (j.is_number_float()) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", j.get<double>());
    j = std::strtod(buf, nullptr);
    return;
  }
  if (j.is_structured())
    for (auto& child : j) RoundFloats(child);
}
}  // namespace

engine::Json BuildDump(engine::Engine& eng) {
  engine::Json d = engine::Json::object();
  d["scene"] = eng.world().ActiveSceneName();
  d["clock"] = engine::DateTime::Format(eng.clock().Now());
  // Loading while the loading scene is the active one or the loading screen is up.
  LoadingManager* loading = LoadingManager::Instance();
  d["loading"] = loading && (loading->IsLoading() || loading->IsShown());
  d["language"] = CurrentLanguage() == Language::Vie ? "Vie" : "Eng";
  for (const SceneModule* module : SceneModules())
    if (module->dump) module->dump(d);
  const engine::Json core = DumpCoreState();
  for (auto& [key, value] : core.items()) d[key] = value;
  const engine::StoreStatus store = eng.obscuredStore().Status();
  d["store"] = {{"writable", store.writable}, {"reason", store.reason}};
  const engine::Json audio = DumpAudioState(eng.audio());
  for (auto& [key, value] : audio.items()) d[key] = value;
  d["events"] = eng.analytics().RecentEvents();
  d["analytics"] = DumpAnalytics();
  d["ads"] = DumpAds();
  d["houseAds"] = DumpHouseAds();
  d["gate"] = DumpGate();
  d["adsChoice"] = DumpAdsChoice();
  d["panel"] = DumpPanel();
  d["popup"] = DumpPopup();
  engine::Json reminders = engine::Json::array();
  for (const engine::LocalNotification& n : eng.notifications().Scheduled())
    reminders.push_back({{"title", n.title}, {"body", n.body}, {"due", engine::DateTime::Format(n.due)}});
  d["notifications"] = reminders;
  // Each line with its level apart, so a reader can pick warnings out from the game's ordinary
  // progress lines, some of which it writes at error level ("New Day").
  engine::Json log = engine::Json::array();
  for (auto& e : eng.log().Entries()) log.push_back({{"level", engine::LogLevelName(e.level)}, {"text", e.message}});
  // The last few are what a script wants to see; the whole ring is for the window's console.
  constexpr std::size_t kKeep = 20;
  if (log.size() > kKeep) log.erase(log.begin(), log.end() - kKeep);
  d["log"] = log;
  RoundFloats(d);
  return d;
}

const engine::Json* FindPath(const engine::Json& root, const std::string& path) {
  const engine::Json* cur = &root;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t dot = path.find('.', start);
    std::string key = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (cur->is_object()) {
      auto it = cur->find(key);
      if (it == cur->end()) return nullptr;
      cur = &*it;
    } else if (cur->is_array()) {
      char* end = nullptr;
      unsigned long i = std::strtoul(key.c_str(), &end, 10);
      if (key.empty() || *end || i >= cur->size()) return nullptr;
      cur = &(*cur)[i];
    } else {
      return nullptr;
    }
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return cur;
}

}  // namespace app
