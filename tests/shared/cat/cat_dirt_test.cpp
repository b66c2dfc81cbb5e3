// The body's dirt marks and clothes: how many marks a cleanliness asks for, which are drawn,
// the mark point under a scrub, and the wardrobe's skins with the marks drawn again after.
#include <gtest/gtest.h>

#include <algorithm>

#include "cat_stage.h"

using cat_test::CatStage;

// The extra mark is added above half a mark's worth, so the count is not monotonic.
TEST(CatDirt, TheNumberOfMarksFollowsTheCleanlinessAsTheGameCountsIt) {
  const std::pair<float, int> cases[] = {{1.0f, 0}, {0.55f, 5}, {0.56f, 6}, {0.61f, 4}, {0.0f, 10},
                                         {0.65f, 4}, {0.7f, 3},  {0.05f, 10}, {0.99f, 2}};
  for (auto [amount, marks] : cases) EXPECT_EQ(CatBody::DirtMarkCount(amount), marks) << amount;
}

TEST(CatDirt, MarksAreDrawnBelowSeventyAndKeptWhileTheCatIsCleaner) {
  CatStage g;
  g.cat->SetDirty(0.65f);
  ASSERT_EQ(g.cat->DirtyIds().size(), 4u);
  EXPECT_EQ(g.MarksDrawn(), 4);
  for (int k : g.cat->DirtyIds())
    EXPECT_NE(g.cat->anim->skeleton()->GetAttachment("TURNON-d" + std::to_string(k)), nullptr) << k;
  auto ids = g.cat->DirtyIds();
  g.cat->SetDirty(0.75f);
  EXPECT_EQ(g.MarksDrawn(), 0) << "clean enough: none drawn";
  EXPECT_EQ(g.cat->DirtyIds(), ids) << "but none taken off";
  g.cat->SetDirty(0.3f);
  EXPECT_EQ(g.cat->DirtyIds().size(), 7u);
  EXPECT_TRUE(std::equal(ids.begin(), ids.end(), g.cat->DirtyIds().begin())) << "new marks join the old";
  auto sorted = g.cat->DirtyIds();
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "no mark twice";
  g.cat->RemoveDirty({ids[0], 99});
  EXPECT_EQ(g.cat->DirtyIds().size(), 6u) << "a scrubbed mark comes off; an unknown one is ignored";
}

TEST(CatDirt, TheNearestMarkPointWithinHalfAUnitAnswers) {
  CatStage g;
  // Points placed by hand between frames, before their bones move them again.
  for (int k = 1; k <= 10; ++k) g.Find("Cat/D" + std::to_string(k))->transform().SetPosition({100.0f + float(k), 100, 0});
  g.Find("Cat/D3")->transform().SetPosition({1, 1, 0});
  g.Find("Cat/D4")->transform().SetPosition({1.5f, 1, 0});
  DirtMark d = g.cat->GetDirtyId({1.1f, 1});
  EXPECT_EQ(d.id, 3);
  EXPECT_FLOAT_EQ(d.point.x, 1);
  EXPECT_EQ(g.cat->GetDirtyId({1.3f, 1}).id, 4) << "the nearer of two";
  EXPECT_EQ(g.cat->GetDirtyId({1.25f, 1}).id, 3) << "a tie keeps the first";
  d = g.cat->GetDirtyId({1, 1.5f});
  EXPECT_EQ(d.id, 0) << "half a unit away is not near enough";
  EXPECT_EQ(d.point.x, 0);
  EXPECT_EQ(d.point.y, 0);
}

TEST(CatSkin, ClothesTheSkeletonLacksAreLeftOffAndTheMarksComeBack) {
  CatStage g;
  g.SetNeed(StateType::Dirty, 0.3f);
  g.cat->SetDirty(0.3f);
  ASSERT_EQ(g.MarksDrawn(), 7);
  GameState::Current().Wardrobe().FashionUsing("Hat", "Crown");
  GameState::Current().Wardrobe().FashionUsing("Glasses", "Sparkly");  // no such skin in the skeleton
  g.cat->SetSkin();
  EXPECT_EQ(g.cat->anim->skeleton()->GetSkin()->name, "custom");
  EXPECT_TRUE(g.Wears("Body/Body"));
  EXPECT_TRUE(g.Wears("Hat/Crown"));
  EXPECT_TRUE(g.Logged("Glasses/Sparkly"));
  EXPECT_EQ(g.MarksDrawn(), 7) << "redrawn after the slots were reset";
}
