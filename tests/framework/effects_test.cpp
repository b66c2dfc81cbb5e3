/*
 * Plays the flying coins and gems and the rising texts frame by frame, and checks when their
 * callbacks run, where the icons are and which pooled objects are used again. Effects sets up the
 * game's templates; a test starts a run through a manager and reaches it by LastEffect() or
 * EffectTexts(). Tally counts the step and completion callbacks. Time moves only as the engine is
 * stepped, so a check before RunFor() sees a run at its very start.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "framework/audio/audio_manager.h"
#include "framework/effects/collection_effect_manger.h"
#include "framework/effects/text_effect_manager.h"
#include "framework/framework_components.h"
#include "framework/skeletal_widgets.h"
#include "platform/engine/engine.h"
#include "platform/scene/skeleton/skeleton_graphic.h"
#include "platform/scene/ui/text.h"

namespace {

void RunFor(engine::Engine& eng, float seconds) {
  // Rounds to the nearest frame, so 0.2 seconds is 12 steps. Without the added half, a product
  // just below a whole number would lose a frame.
  for (int i = 0, n = int(seconds * 60 + 0.5f); i < n; ++i) eng.Step(1.0f / 60);
}

// The game's own templates, with the sounds the flights play, as every scene has them.
struct Effects {
  engine::Engine eng;
  CollectionEffectManger* flights = nullptr;
  TextEffectManager* texts = nullptr;

  Effects() {
    RegisterFrameworkComponents(eng.registry());
    eng.world().Instantiate(engine::Json{{"prefab", "AudioManager"}});
    eng.world().Instantiate(engine::Json{{"prefab", "CollectionEffectManger"}});
    eng.world().Instantiate(engine::Json{{"prefab", "TextEffectManager"}});
    // The instances are read only after a first frame. Both pointers lead to objects in this
    // engine's world and are not owned here.
    eng.Step(1.0f / 60);
    flights = CollectionEffectManger::Instance;
    texts = TextEffectManager::Instance;
  }
  // Seconds one icon takes from its start to its landing.
  float Flight() const { return flights->speed; }
};

// The callbacks hold a pointer to the tally, so it must stay in place until the runs that use it
// are over.
struct Tally {
  int steps = 0;
  int completes = 0;
  int stepsAtComplete = -1;
  Callback<> Step() {
    return [this] { ++steps; };
  }
  Callback<> Complete() {
    return [this] {
      ++completes;
      // Keeps the number of steps seen at completion, which proves the order: 5 of 5 means that
      // completion came after the last landing. It stays at -1 if completion never comes.
      stepsAtComplete = steps;
    };
  }
};

}  // namespace

TEST(CollectionEffect, FiveCoinsStepFiveTimesThenCompleteOnce) {
  Effects fx;
  ASSERT_NE(fx.flights, nullptr);
  Tally t;
  fx.flights->PlayEffectGold({0, -3}, {-4, 8}, t.Step(), t.Complete(), 5, 0.1f);
  // Stops at nine tenths of the first icon's flight, when it must still be in the air.
  RunFor(fx.eng, fx.Flight() * 0.9f);
  EXPECT_EQ(t.steps, 0) << "no icon lands before its flight is over";
  // The rest of the first flight, then four gaps of 0.1 for the icons that started later, then 0.1
  // to spare.
  RunFor(fx.eng, fx.Flight() * 0.1f + 4 * 0.1f + 0.1f);
  EXPECT_EQ(t.steps, 5);
  EXPECT_EQ(t.completes, 1);
  EXPECT_EQ(t.stepsAtComplete, 5);
  // Runs on for another second to catch a completion that is reported twice.
  RunFor(fx.eng, 1);
  EXPECT_EQ(t.completes, 1);
}

TEST(CollectionEffect, IconsBurstThenLandOnTheTargetAndAreTidiedAway) {
  Effects fx;
  engine::Vec2 origin{0, -3}, target{0, 8};
  CollectionEffect* seen = nullptr;
  std::vector<engine::Vec2> landed;
  fx.flights->PlayEffectGold(origin, target, [&] {
    seen = fx.flights->LastEffect();
    // The number already landed is the index of the icon landing now, which relies on icons
    // landing in the order they started. The position is taken inside the callback because the
    // icons are put back afterwards.
    landed.push_back(seen->gameObject().Child(landed.size())->transform().Position().xy());
  }, {}, 5, 0.1f);
  CollectionEffect* effect = fx.flights->LastEffect();
  ASSERT_NE(effect, nullptr);
  engine::Object& first = *effect->gameObject().Child(0);
  engine::Vec3 startScale = first.transform().LocalScale();
  // At this point of its flight the icon has reached its burst point and has not yet left for the
  // target.
  RunFor(fx.eng, fx.Flight() * 0.35f);
  // Burst out away from the target, at the edge of the cone, grown by the given amount.
  engine::Vec2 out = first.transform().Position().xy() - origin;
  EXPECT_NEAR(out.Length(), fx.flights->range, 0.01f);
  // The target is straight above, so the cone opens straight down, 45 degrees to each side. 46
  // leaves a degree to spare: y must lie below about -0.695 of the range. The factor turns degrees
  // into radians.
  EXPECT_LT(out.y, -fx.flights->range * std::cos(46 * 0.0174533f)) << "away from a target above";
  EXPECT_NEAR(first.transform().LocalScale().x, startScale.x + 0.1f, 1e-4f);
  EXPECT_FALSE(effect->gameObject().Child(4)->activeSelf()) << "the last icon has not started yet";
  RunFor(fx.eng, 2);
  ASSERT_EQ(landed.size(), 5u);
  for (engine::Vec2 p : landed) EXPECT_LT(engine::Vec2::Distance(p, target), 0.01f);
  EXPECT_FALSE(effect->IsActive);
  EXPECT_FALSE(effect->gameObject().activeSelf());
  for (std::size_t i = 0; i < 5; ++i) {
    engine::Object& icon = *effect->gameObject().Child(i);
    EXPECT_FALSE(icon.activeSelf());
    // An exact match: the icon must have its old scale again, or it would be a little larger each
    // time the effect is reused.
    EXPECT_EQ(icon.transform().LocalScale().x, startScale.x);
    EXPECT_LT(engine::Vec2::Distance(icon.transform().Position().xy(), effect->transform().Position().xy()), 1e-4f);
  }
}

// With origin and target in one place there is no direction to burst away from, yet a caller that
// counts on the callbacks must still get them all.
TEST(CollectionEffect, OriginOnTheTargetStillRunsTheCallbacks) {
  Effects fx;
  Tally t;
  fx.flights->PlayEffectGem({1, 1}, {1, 1}, t.Step(), t.Complete(), 5, 0.1f);
  engine::Object& first = *fx.flights->LastEffect()->gameObject().Child(0);
  RunFor(fx.eng, fx.Flight() * 0.3f);
  EXPECT_LT(engine::Vec2::Distance(first.transform().Position().xy(), {1, 1}), 1e-4f) << "nowhere to burst to";
  RunFor(fx.eng, 2);
  EXPECT_EQ(t.steps, 5);
  EXPECT_EQ(t.completes, 1);
}

TEST(CollectionEffect, BurstPointsStayInTheCone) {
  Effects fx;
  // The target lies to the left of the origin, so the cone is centred on angle 0 and the angle
  // worked out below is directly the distance from its middle.
  auto points = fx.flights->GetBetween({2, 0}, {-3, 0}, 200);
  ASSERT_EQ(points.size(), 200u);
  bool nearLower = false, nearUpper = false;
  for (engine::Vec2 p : points) {
    engine::Vec2 d = p - engine::Vec2{2, 0};
    EXPECT_NEAR(d.Length(), 2, 1e-4f);
    float angle = std::atan2(d.y, d.x) / 0.0174533f;
    EXPECT_LE(std::fabs(angle), 45.01f);
    // Some of the 200 points must fall in the outer ten degrees on each side, so a cone that is
    // too narrow fails as well as one that is too wide.
    nearLower |= angle < -35;
    nearUpper |= angle > 35;
  }
  EXPECT_TRUE(nearLower && nearUpper) << "the whole cone is used";
  for (engine::Vec2 p : fx.flights->GetBetween({2, 0}, {2, 0}, 3)) EXPECT_EQ(p, (engine::Vec2{2, 0}));
}

TEST(CollectionEffect, OverlappingRunsTakeTheirOwnEffectsAndFinishedOnesAreReused) {
  Effects fx;
  Tally a, b, c;
  fx.flights->PlayEffectGold({0, 0}, {3, 3}, a.Step(), a.Complete(), 5, 0.1f);
  CollectionEffect* first = fx.flights->LastEffect();
  // Far too short for the first run, whose last icon starts only after 0.4 seconds, so its effect
  // is still taken when the next run asks for one.
  RunFor(fx.eng, 0.2f);
  fx.flights->PlayEffectGold({1, 0}, {3, 3}, b.Step(), b.Complete(), 1, 0.1f);
  CollectionEffect* second = fx.flights->LastEffect();
  EXPECT_NE(first, second);
  EXPECT_EQ(first->gameObject().name, "Effect Coin");
  EXPECT_EQ(first->gameObject().parent()->name, "Golds");
  RunFor(fx.eng, 3);
  EXPECT_EQ(a.steps, 5);
  EXPECT_EQ(b.steps, 1);
  fx.flights->PlayEffectGold({0, 0}, {3, 3}, c.Step(), c.Complete(), 5, 0.1f);
  // Both effects are free by now and the first in the list is taken, so the pool stays at two.
  EXPECT_EQ(fx.flights->LastEffect(), first);
  EXPECT_EQ(fx.flights->listEffectCoin.size(), 2u);
  // Empty callbacks are allowed: a run may have nobody waiting for it.
  fx.flights->PlayEffectGem({0, 0}, {3, 3}, {}, {}, 5, 0.1f);
  EXPECT_EQ(fx.flights->listEffectGem.size(), 1u) << "gems have their own pool";
  EXPECT_EQ(fx.flights->LastEffect()->gameObject().parent()->name, "Gems");
  RunFor(fx.eng, 3);
  EXPECT_EQ(c.completes, 1);
}

TEST(CollectionEffect, MoreIconsThanTheEffectHasStillEnds) {
  Effects fx;
  Tally t;
  fx.flights->PlayEffectGold({0, 0}, {3, 3}, t.Step(), t.Complete(), 9, 0.1f);
  RunFor(fx.eng, 3);
  // Nine icons are asked for but the effect has five. Steps follow the icons that really fly, and
  // completion must not wait for the four that do not exist.
  EXPECT_EQ(t.steps, 5);
  EXPECT_EQ(t.completes, 1);
}

TEST(CollectionEffect, WithoutATemplateTheCallbacksRunAtOnce) {
  engine::Engine eng;
  auto& manager = eng.world().CreateObject("Effects").AddComponent<CollectionEffectManger>();
  eng.Step(1.0f / 60);
  Tally t;
  // There is nothing to show, so the callbacks run inside the call, before any frame: one step for
  // each icon asked for, then completion. Whatever the caller does in them still happens.
  manager.PlayEffectGold({0, 0}, {3, 3}, t.Step(), t.Complete(), 5, 0.1f);
  EXPECT_EQ(t.steps, 5);
  EXPECT_EQ(t.completes, 1);
}

TEST(TextEffect, RisesOneUnitThenVanishesAndIsReused) {
  Effects fx;
  ASSERT_NE(fx.texts, nullptr);
  int done = 0;
  fx.texts->PlayEffectText("+1", {1, 2}, 5, [&] { ++done; });
  ASSERT_EQ(fx.texts->EffectTexts().size(), 1u);
  TextEffect* effect = fx.texts->EffectTexts()[0].Get();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->gameObject().name, "Effect Text");
  engine::Text* text = effect->text.Get();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "+1");
  // The size given is a factor, not a font size: it is multiplied by the manager's sizeUnit.
  EXPECT_EQ(text->fontSize, 5 * fx.texts->sizeUnit);
  EXPECT_TRUE(effect->gameObject().activeSelf());
  fx.texts->PlayEffectText("+2", {0, 0}, 5, {});
  EXPECT_EQ(fx.texts->EffectTexts().size(), 2u) << "the first is still rising";
  RunFor(fx.eng, fx.texts->speed * 0.95f);
  EXPECT_EQ(done, 0);
  // Brings the time to 1.05 of the rise, just past its end, after the check at 0.95 found it still
  // going.
  RunFor(fx.eng, fx.texts->speed * 0.1f);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(effect->IsActive);
  EXPECT_FALSE(effect->gameObject().activeSelf());
  // It started at (1, 2) and moved straight up by one unit.
  EXPECT_LT(engine::Vec2::Distance(effect->transform().Position().xy(), {1, 3}), 1e-4f);
  fx.texts->PlayEffectText("+3", {0, 0}, 4, {});
  EXPECT_EQ(fx.texts->EffectTexts().size(), 2u);
  // The text is read through the pointer taken at the start, which shows that the first object was
  // used again.
  EXPECT_EQ(text->text, "+3");
}

TEST(CollectionEffect, EachIconsAnimatorPlaysAtTheFlightsPace) {
  engine::EngineSettings settings;
  // Looks for assets in the fixtures folder beside this source file, which has the small skeleton
  // used below.
  settings.assetDir = (std::filesystem::path(__FILE__).parent_path() / "fixtures").string();
  engine::Engine eng(settings);
  // The landing sound goes to an audio manager without sounds: this folder has none.
  eng.world().CreateObject("AudioManager").AddComponent<AudioManager>([](AudioManager& a) { a.soundListPath.clear(); });
  auto& manager = eng.world().CreateObject("Effects").AddComponent<CollectionEffectManger>([](CollectionEffectManger& m) {
    m.speed = 2;
  });
  engine::Object& holder = eng.world().CreateObject("Effect");
  std::vector<engine::Object*> icons;
  for (int i = 0; i < 2; ++i) {
    icons.push_back(&eng.world().CreateObject("Icon", &holder));
    // Icons wait switched off until their turn in the flight.
    icons.back()->SetActive(false);
    icons.back()->AddComponent<engine::SkeletonGraphic>([](engine::SkeletonGraphic& g) { g.player.skeletonName = "spark"; });
  }
  auto& effect = holder.AddComponent<CollectionEffect>([&](CollectionEffect& e) {
    // The effect is put together by hand, so its link to the manager and its animators are set
    // here, before its first frame.
    e.collectionEffectManger = manager;
    for (auto* icon : icons) e.animators.emplace_back(*icon);
  });
  eng.Step(1.0f / 60);
  Tally t;
  // Called on the effect directly, past the manager's pool, with two icons and a gap of 0.
  effect.ShowEffect({0, 0}, {1, 1}, manager.GetBetween({0, 0}, {1, 1}, 2), t.Step(), t.Complete(), 2, 0);
  auto* first = SkeletonStateOf(*icons[0]);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(first->GetCurrent(0), nullptr);
  EXPECT_EQ(std::string(first->GetCurrent(0)->Name()), "Play");
  // The pace is one over the flight's length: a speed of 2 gives 1 / 2 = 0.5.
  EXPECT_FLOAT_EQ(first->timeScale, 0.5f);
  auto* second = SkeletonStateOf(*icons[1]);
  EXPECT_TRUE(!second || !second->GetCurrent(0)) << "the second starts a moment later";
  RunFor(eng, 0.2f);
  // Fetched again, because the icon may have had no animation state at all at the earlier look.
  second = SkeletonStateOf(*icons[1]);
  ASSERT_NE(second, nullptr);
  ASSERT_NE(second->GetCurrent(0), nullptr);
  EXPECT_EQ(std::string(second->GetCurrent(0)->Name()), "Play");
  RunFor(eng, 3);
  EXPECT_EQ(t.completes, 1);
}
