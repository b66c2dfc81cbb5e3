// The monkey: random taps, drags and holds over what the driver's `tree` lists, in every scene,
// seeded so a failing run can be played again, with the game's invariants checked after every
// gesture. Usage: monkey [GESTURES] [SEED]; exit status 0 when nothing broke.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver.h"
#include "app/dump.h"
#include "core/game_manager.h"
#include "platform/base/json.h"

namespace {

// Each episode starts the game afresh in one of these, on the same store, so every scene gets
// its share of gestures even where random play rarely walks in.
const char* const kScenes[] = {"", "Home", "World", "Hospital", "GameJumping", "WashHand"};
constexpr int kGesturesPerEpisode = 150;
// The longest animation the game plays is a few seconds; a lock held past this with no input
// coming is stuck.
constexpr int kSettleFrames = 8 * 60;

struct Target {
  std::string path;
  float x = 0, y = 0, w = 0, h = 0;
};

struct Figures {
  long gestures = 0, taps = 0, drags = 0, holds = 0, episodes = 0, escapes = 0, broken = 0;
  std::vector<std::string> scenes;
};

int LevelCount() {
  const char* dir = std::getenv("PURR_ASSET_DIR");
  std::ifstream in(std::string(dir ? dir : PURR_ASSET_DIR) + "/data/levels.json");
  engine::Json j = engine::Json::parse(in, nullptr, false);
  return j.is_object() && j["levels"].is_array() ? int(j["levels"].size()) : 0;
}

app::Command Cmd(app::CommandKind kind, std::vector<float> numbers = {}) {
  app::Command c;
  c.kind = kind;
  c.numbers = std::move(numbers);
  return c;
}

class Monkey {
 public:
  Monkey(std::uint64_t seed, std::string store) : rng_(seed), store_(std::move(store)), levels_(LevelCount()) {}

  int Run(long gestures) {
    while (figures_.gestures < gestures) Episode(std::min<long>(kGesturesPerEpisode, gestures - figures_.gestures));
    std::printf("monkey: %ld gestures (%ld taps, %ld drags, %ld holds) in %ld episodes, %ld escapes, %ld broken\n",
                figures_.gestures, figures_.taps, figures_.drags, figures_.holds, figures_.episodes,
                figures_.escapes, figures_.broken);
    std::printf("monkey: scenes seen:");
    for (auto& s : figures_.scenes) std::printf(" %s", s.c_str());
    std::printf("\n");
    return figures_.broken == 0 ? 0 : 1;
  }

 private:
  void Episode(long gestures) {
    app::Options o;
    o.headless = true;
    o.storePath = store_;
    o.clock = engine::DateTime::ToTicks(2026, 3, 1, 8) + engine::Ticks(figures_.episodes) * engine::kTicksPerDay;
    o.seed = rng_();
    o.scene = kScenes[rng_() % std::size(kScenes)];
    o.switches = {{"isSkipTutorial", rng_() % 4 != 0}};
    out_.str("");
    err_.str("");
    app::Driver driver(o, out_, err_);
    driver_ = &driver;
    ++figures_.episodes;
    Do(Cmd(app::CommandKind::Frames, {30}));
    for (long i = 0; i < gestures && game(); ++i) {
      Gesture();
      ++figures_.gestures;
      Check("after a gesture");
      if (i % 50 == 49) Escape();
    }
    if (game()) Escape();
    driver_ = nullptr;
  }

  engine::Engine* game() { return driver_->game() ? &driver_->game()->engine() : nullptr; }
  void Do(const app::Command& c) { driver_->Execute(c); }

  std::vector<Target> Tree() {
    out_.str("");
    Do(Cmd(app::CommandKind::Tree));
    std::vector<Target> all;
    std::istringstream in(out_.str());
    Target t;
    while (in >> t.path >> t.x >> t.y >> t.w >> t.h) all.push_back(t);
    out_.str("");
    return all;
  }

  float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
  // A point on the target, or now and then anywhere on the screen, as a child's finger lands.
  void PointOn(const std::vector<Target>& targets, float& x, float& y) {
    if (targets.empty() || rng_() % 8 == 0) {
      x = Uniform(0, 1080);
      y = Uniform(0, 1920);
      return;
    }
    const Target& t = targets[rng_() % targets.size()];
    x = t.x + Uniform(0, std::max(1.0f, t.w));
    y = t.y + Uniform(0, std::max(1.0f, t.h));
  }

  // The ad network's own screen is not the game's: the player closes it or watches it out.
  std::string AdShowing() {
    if (!game()) return "";
    engine::Json showing = app::BuildDump(*game())["ads"]["showing"];
    // The game's own loading screen and the banner are not the network's full-screen ads.
    std::string kind = showing.is_string() ? showing.get<std::string>() : "";
    return kind == "loading" || kind == "banner" ? "" : kind;
  }
  void Line(const std::string& line) {
    std::string error;
    if (auto c = app::ParseLine(line, 0, error)) Do(*c);
  }
  void AnswerAd() {
    static const char* const kRewarded[] = {"ads finish", "ads close-early"};
    Line(AdShowing() == "rewarded" ? kRewarded[rng_() % std::size(kRewarded)] : "ads close");
    Do(Cmd(app::CommandKind::Frames, {10}));
  }

  void Gesture() {
    if (!AdShowing().empty() && rng_() % 3 == 0) return AnswerAd();
    std::vector<Target> targets = Tree();
    float x, y;
    PointOn(targets, x, y);
    Do(Cmd(app::CommandKind::Press, {x, y}));
    switch (rng_() % 3) {
      case 0:
        ++figures_.taps;
        break;
      case 1: {
        ++figures_.drags;
        float tx, ty;
        PointOn(targets, tx, ty);
        int steps = 2 + int(rng_() % 12);
        for (int s = 1; s <= steps; ++s)
          Do(Cmd(app::CommandKind::Move, {x + (tx - x) * s / steps, y + (ty - y) * s / steps}));
        x = tx;
        y = ty;
        break;
      }
      default:
        ++figures_.holds;
        Do(Cmd(app::CommandKind::Frames, {float(10 + rng_() % 120)}));
        break;
    }
    Do(Cmd(app::CommandKind::Release, {x, y}));
    Do(Cmd(app::CommandKind::Frames, {float(rng_() % 40)}));
  }

  void Broken(const std::string& what, const std::string& where) {
    ++figures_.broken;
    std::string scene = game() ? engine::Json(app::BuildDump(*game()))["scene"].dump() : "none";
    std::fprintf(stderr, "monkey: gesture %ld, episode %ld, scene %s: %s %s\n", figures_.gestures, figures_.episodes,
                 scene.c_str(), what.c_str(), where.c_str());
  }

  void Check(const std::string& where) {
    // The ad network's answer came after the monkey chose one: its miss, not the game's.
    std::istringstream lines(err_.str());
    std::string kept;
    for (std::string l; std::getline(lines, l);)
      if (l.find("no such ad on screen") == std::string::npos) kept += l + "\n";
    err_.str(kept);
    if (!err_.str().empty()) {
      // A stuck lock, a failed load: the driver writes what the game got wrong here.
      Broken("game reported: " + err_.str(), where);
      err_.str("");
    }
    if (!game()) return Broken("the game stopped", where);
    engine::Json d = app::BuildDump(*game());
    std::string scene = d["scene"].is_string() ? d["scene"].get<std::string>() : "";
    if (std::find(figures_.scenes.begin(), figures_.scenes.end(), scene) == figures_.scenes.end())
      figures_.scenes.push_back(scene);
    for (auto& [name, need] : d["needs"].items())
      if (!need.is_number() || need.get<double>() < 0 || need.get<double>() > 100)
        Broken("need " + name + " is " + need.dump(), where);
    for (const char* money : {"coin", "gem"})
      if (!d[money].is_number() || d[money].get<double>() < 0) Broken(std::string(money) + " is " + d[money].dump(), where);
    for (auto& [food, count] : d["food"].items())
      if (count.is_number() && count.get<double>() < 0) Broken("stock of " + food + " is " + count.dump(), where);
    const engine::Json& level = d["level"];
    if (!level.is_number_integer() || level.get<int>() < 0 || (levels_ > 0 && level.get<int>() >= levels_))
      Broken("level is " + level.dump(), where);
  }

  // With no input for longer than any animation, the lock lets go and whatever was opening
  // stands open; then the back, home or close buttons lead out of the scene.
  void Escape() {
    Do(Cmd(app::CommandKind::Frames, {float(kSettleFrames)}));
    Check("after settling");
    if (!game()) return;
    if (GameManager::IsAction.Held()) {
      std::string owners;
      for (auto& o : GameManager::IsAction.Owners()) owners += o + " ";
      Broken("the input lock is held after " + std::to_string(kSettleFrames / 60) + " s with no input: " + owners, "");
    }
    std::string start = app::BuildDump(*game())["scene"].get<std::string>();
    // Home is where every way out leads; the wash view opened alone has no room behind it to go back to.
    if (start == "Home" || start == "Loading" || start == "Plugins" || start == "WashHand") return;
    for (int tries = 0; tries < 10; ++tries) {
      while (!AdShowing().empty()) AnswerAd();
      const Target* best = nullptr;
      int bestRank = 99;
      std::vector<Target> targets = Tree();
      for (const Target& t : targets) {
        static const char* const kWays[] = {"Close", "Back", "Home", "Exit", "Quit", "NoThanks", "Later", "Pause"};
        std::string leaf = t.path.substr(t.path.rfind('/') + 1);
        for (int r = 0; r < int(std::size(kWays)); ++r)
          if (leaf.find(kWays[r]) != std::string::npos && r < bestRank) {
            best = &t;
            bestRank = r;
          }
      }
      if (!best) break;
      float x = best->x + best->w / 2, y = best->y + best->h / 2;
      Do(Cmd(app::CommandKind::Press, {x, y}));
      Do(Cmd(app::CommandKind::Release, {x, y}));
      Do(Cmd(app::CommandKind::Frames, {240}));
      while (!AdShowing().empty()) AnswerAd();
      if (!game()) return;
      if (app::BuildDump(*game())["scene"].get<std::string>() != start) {
        ++figures_.escapes;
        return;
      }
    }
    std::string listed;
    for (const Target& t : Tree()) listed += " " + t.path;
    engine::Json d = app::BuildDump(*game());
    Broken("no back, home or close button leads out of " + start,
           "; the tree lists:" + listed + "; ads " + d["ads"].dump() + " loading " + d["loading"].dump() + " log " + d["log"].dump() + "; flags " + d["flags"].dump() + " " + d[engine::Json::string_t(1, char(std::tolower(start[0]))) + start.substr(1)].dump());
  }

  std::mt19937_64 rng_;
  std::string store_;
  int levels_;
  std::ostringstream out_, err_;
  app::Driver* driver_ = nullptr;
  Figures figures_;
};

}  // namespace

int main(int argc, char** argv) {
  long gestures = argc > 1 ? std::atol(argv[1]) : 1000;
  std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  if (gestures <= 0) {
    std::fprintf(stderr, "usage: monkey [GESTURES] [SEED]\n");
    return 2;
  }
  auto dir = std::filesystem::temp_directory_path() / ("purrloft-monkey-" + std::to_string(seed));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  int status = Monkey(seed, (dir / "store.db").string()).Run(gestures);
  std::filesystem::remove_all(dir);
  return status;
}
