// Scene and template files become objects: transforms, components with their editor fields,
// references between objects by path, templates, and clear warnings for bad entries.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/engine.h"
#include "platform/scene/physics/collider2d.h"
#include "platform/scene/scene_builder.h"
#include "platform/scene/fields.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/text.h"

using namespace engine;

namespace {

// Runs the engine's scene and template loading on fixture files and checks the objects that come
// out. A test opens its own Engine on the fixture folder, registers the component types it wants
// to inspect, then loads a scene or places a template and looks the results up by path.
// Registration has to come before loading, because the files give component types as names. The
// probe component records what loading did to it: which objects its references ended at, and
// whether the target was already set when Awake ran.
struct Probe : Component {
  Ref<Object> target;
  Ref<Object> self;
  bool targetKnownAtAwake = false;
  void Fields(FieldVisitor& v) override {
    v.Field("target", target);
    v.Field("self", self);
  }
  void Awake() override { targetKnownAtAwake = target.IsValid(); }
};

struct LoudProbe : Probe {
  float volume = 1;
  // The base call keeps "target" and "self" readable for this type as well. Without it, an entry
  // that replaces a Probe could not fill the inherited references.
  void Fields(FieldVisitor& v) override {
    Probe::Fields(v);
    v.Field("volume", volume);
  }
};

EngineSettings FixtureSettings() {
  EngineSettings s;
  // The folder comes from the source path compiled in through __FILE__, so the fixtures must stay
  // beside this file.
  s.assetDir = (std::filesystem::path(__FILE__).parent_path() / "fixtures").string();
  return s;
}

// Matches any part of a message, with case. Tests can name just the telling words of a warning and
// leave its wording free to change.
bool LogHas(Engine& eng, const std::string& text) {
  for (auto& e : eng.log().Entries())
    if (e.message.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace

TEST(SceneFile, BuildsObjectsComponentsAndReferences) {
  Engine eng(FixtureSettings());
  eng.registry().Register<Probe>("Probe");
  ASSERT_TRUE(eng.world().LoadScene("Sample"));
  EXPECT_EQ(eng.world().ActiveSceneName(), "Sample");

  Object* button = eng.world().Find("Canvas/Panel/Button");
  ASSERT_NE(button, nullptr);
  auto* probe = button->GetComponent<Probe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->target, eng.world().Find("Canvas/Panel/Label"));
  EXPECT_EQ(probe->self, button);
  EXPECT_TRUE(probe->targetKnownAtAwake) << "references resolve before Awake";

  // The stretched panel fills the 1080 x 1920 canvas; the button sits 100 px above its bottom.
  Vec2 c[4];
  // Corners 0 and 2 are opposite ones, lower left and upper right, so two points give the whole
  // rectangle. On screen it runs from 390 to 690, which is 300 px wide and centred on 540, half of
  // 1080, and from 100 to 250, which is 150 px tall.
  button->transform().WorldCorners(c);
  Camera cam;
  Vec2 lowerLeft = cam.WorldToScreenPoint(c[0]);
  Vec2 upperRight = cam.WorldToScreenPoint(c[2]);
  EXPECT_NEAR(lowerLeft.x, 390, 1e-3);
  EXPECT_NEAR(lowerLeft.y, 100, 1e-3);
  EXPECT_NEAR(upperRight.x, 690, 1e-3);
  EXPECT_NEAR(upperRight.y, 250, 1e-3);

  Object* label = eng.world().Find("Canvas/Panel/Label");
  // The label is inactive, yet both Find and the button's reference reach it: lookup by path does
  // not skip inactive objects.
  EXPECT_FALSE(label->activeSelf());
  EXPECT_EQ(label->GetComponent<Text>()->text, "Hello");
  EXPECT_FLOAT_EQ(label->GetComponent<Text>()->fontSize, 60);
}

TEST(SceneFile, TemplatesResolveTheirOwnPathsAndTakeOverrides) {
  Engine eng(FixtureSettings());
  eng.registry().Register<Probe>("Probe");
  ASSERT_TRUE(eng.world().LoadScene("Sample"));
  Object* badge = eng.world().Find("BadgeInScene");
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->transform().Position(), (Vec3{1, 2, 0}));
  auto* probe = badge->GetComponent<Probe>();
  EXPECT_EQ(probe->self, badge->Find("Star"));
  EXPECT_EQ(probe->target, badge->Find("Star")) << "a template names itself by its own root name";

  // The copy has a Star of its own, so a reference still pointing at the original's Star would
  // fail the comparisons below.
  Object* copy = eng.world().Instantiate(*badge);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetComponent<Probe>()->self, copy->Find("Star")) << "a copy refers to its own parts";
  EXPECT_EQ(copy->GetComponent<Probe>()->target, copy->Find("Star"));
}

TEST(SceneFile, ATemplateBuiltOnAnotherMergesItsPartsIntoIt) {
  Engine eng(FixtureSettings());
  eng.registry().Register<Probe>("Probe");
  eng.registry().Register<LoudProbe>("LoudProbe");
  // The position gives two numbers; z stays 0.
  Object* gold = eng.world().Instantiate(Json{{"prefab", "GoldBadge"}, {"position", {3, 0}}});
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(gold->name, "GoldBadge");
  EXPECT_EQ(gold->transform().Position(), (Vec3{3, 0, 0})) << "the placing entry still has the last word";
  // Must stop the test on failure, since the next check indexes the list. The order matters too:
  // the replacing component sits at index 0, where the base's probe was.
  ASSERT_EQ(gold->components().size(), 2u) << "the loud probe took the probe's place; the image joined";
  auto* loud = dynamic_cast<LoudProbe*>(gold->components()[0].get());
  ASSERT_NE(loud, nullptr);
  // The field's default is 1, so 3 shows that the value was read from the template.
  EXPECT_FLOAT_EQ(loud->volume, 3);
  Object* star = gold->Find("Star");
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(loud->target, star) << "the replaced entry's own keys stay, its path under the base's root name too";
  EXPECT_EQ(loud->self, star);
  EXPECT_EQ(star->transform().LocalPosition(), (Vec3{0, 1, 0})) << "a child of the same name builds on the base's";
  EXPECT_NE(star->GetComponent<CircleCollider2D>(), nullptr);
  Object* ring = gold->Find("Ring");
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->GetComponent<Probe>()->target, star);
  EXPECT_EQ(ring->GetComponent<Probe>()->self, ring);
  EXPECT_FALSE(LogHas(eng, "Unknown field")) << "\"replaces\" is the merge's, not a field";

  Object* copy = eng.world().Instantiate(*gold);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetComponent<Probe>()->target, copy->Find("Star")) << "a copy resolves the base's names too";
}

TEST(SceneFile, ATemplateThatBuildsOnItselfIsMissingWithAWarning) {
  Engine eng(FixtureSettings());
  // LoadTemplate is given no engine, yet its warning is looked for in this engine's log.
  EXPECT_TRUE(LoadTemplate(eng.settings().assetDir, "LoopA").is_null());
  EXPECT_TRUE(LogHas(eng, "LoopA builds on"));
  // Starting from the other template must end as well, with null instead of an endless load.
  EXPECT_EQ(eng.world().Instantiate(Json{{"prefab", "LoopB"}}), nullptr);
}

TEST(SceneFile, BadEntriesWarnAndTheRestLoads) {
  Engine eng(FixtureSettings());
  eng.registry().Register<Probe>("Probe");
  // The bad entries are in the same Sample scene the other tests use, and loading it still returns
  // true.
  ASSERT_TRUE(eng.world().LoadScene("Sample"));
  Object* broken = eng.world().Find("Broken");
  ASSERT_NE(broken, nullptr);
  EXPECT_TRUE(LogHas(eng, "Unknown component type NoSuchType"));
  EXPECT_TRUE(LogHas(eng, "Broken.fillAmount"));
  EXPECT_FLOAT_EQ(broken->GetComponent<Image>()->fillAmount, 1.0f) << "a bad field keeps its default";
}

TEST(SceneFile, LoadingAnotherSceneReplacesTheFirst) {
  Engine eng(FixtureSettings());
  eng.registry().Register<Probe>("Probe");
  ASSERT_TRUE(eng.world().LoadScene("Sample"));
  Object& keep = eng.world().CreateObject("Keeper");
  eng.world().MarkPersistent(keep);
  // Loads the same scene again, so leftovers would show up as duplicates: without the replacement
  // there would be 3 + 1 + 3 = 7 top-level objects, not 4.
  ASSERT_TRUE(eng.world().LoadScene("Sample"));
  eng.Step(1.0f / 60);
  EXPECT_EQ(eng.world().TopLevel().size(), 4u) << "the keeper and one copy of the scene's three";
  EXPECT_NE(eng.world().Find("Keeper"), nullptr);
}

TEST(SceneFile, TheWorldAnswersWhetherAScenesFileIsThere) {
  Engine eng(FixtureSettings());
  const struct {
    const char* name;
    bool has;
  } cases[] = {
      {"Sample", true},
      {"Missing", false},
      {"Badge", false},              // a template, not a scene
      {"../prefabs/Badge", false},   // a name never reaches outside the scene folder
      {"..", false},
      {"", false},
  };
  // The quotes keep a blank name visible in a failure message.
  for (const auto& c : cases) EXPECT_EQ(eng.world().HasScene(c.name), c.has) << '"' << c.name << '"';
  // Probe is not registered in this test, and the scene loads all the same: an unknown component
  // type does not fail the load.
  EXPECT_TRUE(eng.world().LoadScene("Sample"));
}
