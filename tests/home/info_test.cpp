// The sliding display of the home and its town-map hint.
#include <gtest/gtest.h>

#include "home/info.h"
#include "home_ui_fixture.h"

namespace {

// Builds a root with one top element, one side element and a hint, then drives Info through Play
// and SetIsTitleWorld and reads positions and active flags back. Play toggles the display between
// shown and hidden. IsHide and the hint change within the call, while the elements slide over game
// time, so the tests run frames before they check a resting place.
struct Display {
  engine::Object* top = nullptr;
  engine::Object* side = nullptr;
  engine::Object* hint = nullptr;
  Home::Info* info = nullptr;
};

Display MakeDisplay(HomeUiGame& g) {
  Display d;
  engine::Object& root = g.Ui("Info");
  d.top = &g.Ui("Top", &root);
  d.top->transform().SetAnchoredPosition({0, -40});
  d.side = &g.Ui("Side", &root);
  d.side->transform().SetAnchoredPosition({40, 10});
  d.hint = &g.Ui("Hint", &root);
  d.hint->SetActive(false);
  // The element in horizontals slides along y and the one in verticals along x, so swapping the
  // lists would move each on the wrong axis.
  d.info = &root.AddComponent<Home::Info>([&](Home::Info& i) {
    i.horizontals = {d.top};
    i.verticals = {d.side};
    i.titleWorld = d.hint;
  });
  return d;
}

}  // namespace

TEST(Info, PlayHidesEachElementBeyondItsAnchorAndBringsItBack) {
  HomeUiGame g;
  Display d = MakeDisplay(g);
  d.info->Play();
  EXPECT_TRUE(d.info->IsHide);
  EXPECT_TRUE(d.info->IsSliding());
  // 0.35 s makes 21 frames of 1/60 s, enough for the whole slide to end.
  g.Run(0.35f);
  EXPECT_FALSE(d.info->IsSliding());
  // 40 inside the anchor ends 100 beyond it.
  EXPECT_NEAR(d.top->transform().AnchoredPosition().y, 100, 0.01);
  EXPECT_NEAR(d.top->transform().AnchoredPosition().x, 0, 0.01);
  // The side element mirrors the top one: it starts at +40 and so leaves towards the negative
  // side, 140 units in all.
  EXPECT_NEAR(d.side->transform().AnchoredPosition().x, -100, 0.01);
  EXPECT_NEAR(d.side->transform().AnchoredPosition().y, 10, 0.01);
  d.info->Play();
  g.Run(0.35f);
  EXPECT_FALSE(d.info->IsHide);
  EXPECT_NEAR(d.top->transform().AnchoredPosition().y, -40, 0.01);
  EXPECT_NEAR(d.side->transform().AnchoredPosition().x, 40, 0.01);
}

TEST(Info, ASecondPlayMidSlideTurnsBackFromWhereTheElementIs) {
  HomeUiGame g;
  Display d = MakeDisplay(g);
  d.info->Play();
  // Nine frames stop the slide part way; the two bounds below make sure of it before the turn is
  // tested.
  g.Run(0.15f);
  const float mid = d.top->transform().AnchoredPosition().y;
  EXPECT_GT(mid, -40);
  EXPECT_LT(mid, 100);
  d.info->Play();
  g.Step();
  EXPECT_LT(d.top->transform().AnchoredPosition().y, mid + 1) << "no jump to the hidden end";
  g.Run(0.35f);
  EXPECT_NEAR(d.top->transform().AnchoredPosition().y, -40, 0.01);
  EXPECT_FALSE(d.info->IsHide);
}

TEST(Info, TheHintShowsOnlyWhileWantedAndTheDisplayIsShown) {
  HomeUiGame g;
  Display d = MakeDisplay(g);
  d.info->SetIsTitleWorld(true);
  EXPECT_TRUE(d.hint->activeSelf());
  d.info->Play();
  EXPECT_FALSE(d.hint->activeSelf()) << "hidden with the display";
  d.info->Play();
  EXPECT_TRUE(d.hint->activeSelf());
  d.info->SetIsTitleWorld(false);
  EXPECT_FALSE(d.hint->activeSelf());
  // Play runs twice to hide the display and show it again, since the second call is the one that
  // could wrongly bring the hint back.
  d.info->Play();
  d.info->Play();
  EXPECT_FALSE(d.hint->activeSelf()) << "a hint already answered does not come back with the display";
}
