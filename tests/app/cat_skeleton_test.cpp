// The cat's skeleton (assets/skeletons/cat.json) against what the game asks of it: every name
// the home cat, the wardrobe and the mini-games look up, pictures the rasteriser can draw,
// once-animations that end and fire their events, loops that meet themselves, and the showcase
// scene that tours it all.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "app/cat_showcase.h"
#include "app/game.h"
#include "platform/engine/engine.h"
#include "platform/store/memory_pref_store.h"
#include "platform/base/svg_size.h"
#include "platform/skeleton/animation_state.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_loader.h"

namespace {

const char* const kAnimations[] = {
    "idle_sick", "idle_tired", "idle_happy", "idle_normal", "idle_sad", "idle_bath", "open_mouth_happy", "open_mouth_sad",
    "relax", "giggle", "greeting", "happy", "sleep", "walk", "walk_sick", "lift", "lift_to_idle", "lift_to_toilet",
    "pooping", "thought_bubble_sick", "thought_bubble_toilet", "thought_bubble_hungry", "thought_bubble_bath",
    "thought_bubble_sleep", "thought_bubble_play", "idle_happy_to_sleep", "idle_angry_to_sleep", "angry_sick",
    "angry_toilet", "angry_sleep", "eat_full2", "eat_happy", "eat_sad", "food_happy_idle", "food_tired_idle", "spicy",
    // The jumping game's.
    "jump", "fall"};

// The game plays these looping; everything else once, waiting for its completion.
const std::set<std::string> kLooping = {"idle_sick", "idle_tired", "idle_happy", "idle_normal", "idle_sad", "idle_bath",
                                        "open_mouth_happy", "open_mouth_sad", "sleep", "walk", "walk_sick", "lift"};

std::string Assets() { return engine::DefaultAssetDir(); }

struct Loaded {
  std::shared_ptr<const engine::SkeletonData> data;
  std::vector<std::string> warnings;
};

// Loaded once for all tests, with the warnings the loader wrote.
const Loaded& Cat() {
  static const Loaded loaded = [] {
    engine::Log log;
    engine::Log* previous = engine::Log::Exchange(&log);
    Loaded l;
    l.data = engine::LoadSkeletonAsset(Assets(), "cat");
    engine::Log::SetCurrent(previous);
    for (const auto& e : log.Entries())
      if (e.level != engine::LogLevel::Info) l.warnings.push_back(e.message);
    return l;
  }();
  return loaded;
}

const engine::SkeletonData& Data() {
  const auto& l = Cat();
  if (!l.data) throw std::runtime_error("assets/skeletons/cat.json did not load");
  return *l.data;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Plays one animation once and reports its events in order and when it completed.
struct Playback {
  std::vector<std::string> events;
  float completedAt = -1;
};
Playback PlayOnce(const std::string& name, float limit = 12) {
  Playback run;
  engine::AnimationState state(Cat().data);
  engine::Skeleton skeleton(Cat().data);
  state.onEvent = [&](engine::TrackEntry&, const engine::EventData& e) { run.events.push_back(e.name); };
  float t = 0;
  state.onComplete = [&](engine::TrackEntry&) {
    if (run.completedAt < 0) run.completedAt = t;
  };
  if (!state.SetAnimation(0, name, false)) return run;
  const float dt = 1.0f / 30;
  while (t < limit && run.completedAt < 0) {
    t += dt;
    state.Update(dt);
    state.Apply(skeleton);
  }
  return run;
}

}  // namespace

TEST(CatSkeleton, LoadsWithoutWarnings) {
  ASSERT_TRUE(Cat().data) << "assets/skeletons/cat.json did not load";
  for (const auto& w : Cat().warnings) ADD_FAILURE() << w;
}

TEST(CatSkeleton, HasEveryAnimationTheGamePlays) {
  for (const char* name : kAnimations) EXPECT_TRUE(Data().FindAnimation(name)) << name;
}

TEST(CatSkeleton, DirtMarksStartHiddenEachOnItsOwnPoint) {
  const auto& d = Data();
  std::set<int> bones;
  for (int k = 1; k <= 10; ++k) {
    std::string slot = "TURNON-d" + std::to_string(k), att = "cat_dirty/d" + std::to_string(k);
    int i = d.FindSlotIndex(slot);
    ASSERT_GE(i, 0) << slot;
    EXPECT_TRUE(d.slots[std::size_t(i)].attachment.empty()) << slot << " must be empty in the setup pose";
    const engine::AttachmentData* a = d.DefaultSkin().GetAttachment(i, att);
    ASSERT_TRUE(a) << att << " missing from the default skin";
    // The mark's bone is where the game measures scrubbing from: the centre of the mark.
    EXPECT_LT(std::hypot(a->x, a->y), 1.0f) << att << " is not centred on its bone";
    bones.insert(d.slots[std::size_t(i)].bone);
  }
  EXPECT_EQ(bones.size(), 10u) << "each mark needs a bone of its own";
  // Drawn over the body and the clothes, so a dirty cat looks dirty whatever it wears.
  EXPECT_GT(d.FindSlotIndex("TURNON-d1"), d.FindSlotIndex("coat"));
  EXPECT_GT(d.FindSlotIndex("TURNON-d1"), d.FindSlotIndex("hat"));
}

TEST(CatSkeleton, MouthPointSitsOnTheMouth) {
  const auto& d = Data();
  int slot = d.FindSlotIndex("mouth");
  ASSERT_GE(slot, 0);
  ASSERT_GE(d.FindBoneIndex("mouth"), 0);
  EXPECT_EQ(d.slots[std::size_t(slot)].bone, d.FindBoneIndex("mouth"));
  const engine::AttachmentData* a = d.DefaultSkin().GetAttachment(slot, "mouth/smile");
  ASSERT_TRUE(a);
  EXPECT_LT(std::fabs(a->x), a->width / 2);
  EXPECT_LT(std::fabs(a->y), a->height / 2);
  // The thought bubble floats above the head.
  engine::Skeleton skeleton(Cat().data);
  skeleton.UpdateWorldTransform();
  auto bubble = skeleton.BoneWorldPosition("bubble");
  auto ears = skeleton.BoneWorldPosition("ear_l");
  ASSERT_TRUE(bubble && ears);
  EXPECT_GT(bubble->y, ears->y + 100);
}

TEST(CatSkeleton, NamedEventsFireInOrderWithinTheirAnimations) {
  struct Case {
    const char* animation;
    std::vector<std::string> events;
  } cases[] = {
      {"pooping", {"pooping_hamom", "pooping_nhammat", "sound_xanuoc"}},
      {"spicy", {"fire"}},
      {"eat_full2", {"popup/turnon_popup_eatfull"}},
  };
  for (const auto& c : cases) {
    Playback run = PlayOnce(c.animation);
    EXPECT_EQ(run.events, c.events) << c.animation;
    EXPECT_GT(run.completedAt, 0) << c.animation << " never completed";
  }
}

TEST(CatSkeleton, OnceAnimationsCompleteAfterARealAction) {
  // The game holds its input lock until these complete: an instant one would flash by, an
  // endless one would lock the game.
  for (const char* name : kAnimations) {
    if (kLooping.count(name)) continue;
    Playback run = PlayOnce(name);
    EXPECT_GE(run.completedAt, 0.4f) << name;
    EXPECT_LE(run.completedAt, 5.0f) << name;
  }
}

TEST(CatSkeleton, LoopsEndWhereTheyBegin) {
  const auto& d = Data();
  for (const std::string& name : kLooping) {
    const engine::AnimationData* a = d.FindAnimation(name);
    ASSERT_TRUE(a) << name;
    const float end = a->duration;
    for (const auto& b : a->bones) {
      const std::string& bone = d.bones[std::size_t(b.bone)].name;
      EXPECT_NEAR(engine::SampleFloat(b.rotate, 0, 0), engine::SampleFloat(b.rotate, end, 0), 0.01f) << name << " " << bone << " rotate";
      for (auto* keys : {&b.translate, &b.scale}) {
        engine::Vec2 rest = keys == &b.scale ? engine::Vec2{1, 1} : engine::Vec2{0, 0};
        engine::Vec2 p0 = engine::SampleVec2(*keys, 0, rest), p1 = engine::SampleVec2(*keys, end, rest);
        EXPECT_NEAR(p0.x, p1.x, 0.01f) << name << " " << bone;
        EXPECT_NEAR(p0.y, p1.y, 0.01f) << name << " " << bone;
      }
    }
    for (const auto& s : a->slots) {
      const auto& slot = d.slots[std::size_t(s.slot)];
      auto shown = [&](float t) {
        int i = engine::KeyIndexAt(s.attachment, t);
        return i < 0 ? slot.attachment : s.attachment[std::size_t(i)].name;
      };
      EXPECT_EQ(shown(0), shown(end)) << name << " " << slot.name;
      engine::Color c0 = engine::SampleColor(s.color, 0, slot.color), c1 = engine::SampleColor(s.color, end, slot.color);
      EXPECT_NEAR(c0.a, c1.a, 0.01f) << name << " " << slot.name;
      EXPECT_NEAR(c0.g, c1.g, 0.01f) << name << " " << slot.name;
    }
  }
}

TEST(CatSkeleton, AnimationsLeaveDirtMarksToTheGame) {
  // An animation that keys a slot owns it while it plays, and the game sets the marks itself.
  const auto& d = Data();
  for (const auto& a : d.animations)
    for (const auto& s : a.slots)
      EXPECT_NE(d.slots[std::size_t(s.slot)].name.rfind("TURNON-d", 0), 0u) << a.name << " keys " << d.slots[std::size_t(s.slot)].name;
}

TEST(CatSkeleton, EverySkinShowsWhenWorn) {
  const auto& d = Data();
  for (const char* name : {"Body/Body", "Ao_Nhatam/Bath"}) EXPECT_TRUE(d.FindSkin(name)) << name;
  // A skin's picture only shows if it sits under the name its slot asks for at rest.
  for (std::size_t i = 1; i < d.skins.size(); ++i) {
    const engine::Skin& skin = d.skins[i];
    EXPECT_FALSE(skin.Empty()) << skin.name;
    for (const auto& [slot, attachments] : skin.slots)
      for (const auto& [attName, att] : attachments)
        EXPECT_EQ(attName, d.slots[std::size_t(slot)].attachment) << skin.name << " puts " << attName << " in " << d.slots[std::size_t(slot)].name;
  }
}

TEST(CatSkeleton, EveryWardrobeSkinExists) {
  std::ifstream list(Assets() + "/data/wardrobe_skins.txt");
  if (!list) GTEST_SKIP() << "no data/wardrobe_skins.txt";
  std::string line;
  int count = 0;
  while (std::getline(list, line)) {
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    if (line.empty()) continue;
    ++count;
    EXPECT_TRUE(Data().FindSkin(line)) << line;
  }
  EXPECT_GT(count, 0);
}

TEST(CatSkeleton, EveryPictureExistsAndSuitsTheRasteriser) {
  // nanosvg draws paths, shapes, gradients and opacity; it ignores text, filters, masks, clips,
  // references and style sheets, so pictures must not rely on them.
  const char* const kUnsupported[] = {"<text", "<filter", "<mask", "<clipPath", "<use", "<style", "class=", "<image"};
  std::set<std::string> seen;
  for (const auto& skin : Data().skins)
    for (const auto& [slot, attachments] : skin.slots)
      for (const auto& [name, att] : attachments) {
        if (!seen.insert(att->image).second) continue;
        std::string path = Assets() + "/" + att->image;
        ASSERT_TRUE(std::filesystem::exists(path)) << att->image << " (" << skin.name << ")";
        std::string svg = ReadFile(path);
        EXPECT_TRUE(engine::SvgIntrinsicSize(svg)) << att->image << " needs width and height";
        EXPECT_NE(svg.find("viewBox="), std::string::npos) << att->image;
        for (const char* bad : kUnsupported) EXPECT_EQ(svg.find(bad), std::string::npos) << att->image << " uses " << bad;
      }
  EXPECT_GT(seen.size(), 100u);
}

TEST(CatShowcase, ToursEveryAnimationAndChangesClothes) {
  engine::EngineSettings settings;
  settings.assetDir = Assets();
  // A game past its tutorial: the tutorial screen's template is not what this tour is about.
  engine::MemoryPrefStore store;
  store.SetInt(settings.appId + "Tutorial", 0);
  app::Game game(settings, {nullptr, &store});
  ASSERT_TRUE(game.Boot("CatShowcase"));
  engine::Engine& e = game.engine();
  e.Step(1.0f / 30);
  engine::Object* holder = e.world().Find("Showcase");
  ASSERT_TRUE(holder);
  auto* show = holder->GetComponent<app::CatShowcase>();
  ASSERT_TRUE(show && show->cat && show->label);

  std::set<std::string> played;
  std::set<int> looks;
  int mostMarks = 0;
  // Long enough for every animation once: loops for three seconds, the rest to their end.
  for (int i = 0; i < 30 * 200 && played.size() < Data().animations.size(); ++i) {
    e.Step(1.0f / 30);
    played.insert(show->CurrentAnimation());
    looks.insert(show->CurrentLook());
    ASSERT_EQ(show->label->text, show->CurrentAnimation());
    auto* entry = show->cat->state()->GetCurrent(0).get();
    ASSERT_TRUE(entry);
    ASSERT_EQ(entry->Name(), show->CurrentAnimation());
    int marks = 0;
    for (int k = 1; k <= 10; ++k) marks += show->cat->skeleton()->GetAttachment("TURNON-d" + std::to_string(k)) ? 1 : 0;
    mostMarks = std::max(mostMarks, marks);
  }
  EXPECT_EQ(played.size(), Data().animations.size());
  EXPECT_GT(looks.size(), 3u);
  EXPECT_GT(mostMarks, 0);
  ASSERT_TRUE(show->cat->skeleton()->GetSkin());
  EXPECT_EQ(show->cat->skeleton()->GetSkin()->name, "custom");
  for (const auto& entry : e.log().Entries()) EXPECT_NE(entry.level, engine::LogLevel::Warning) << entry.message;
}
