// The cat's body without a brain or a home, from its template: it shows on screen idling,
// walks where the floor is pressed, is carried within its clamps and comes down
// on the floor line, and tells its surroundings as it goes.
#include <gtest/gtest.h>

#include <cstdlib>

#include "cat_stage.h"
#include "framework/collision/collider_graphic.h"
#include "framework/collision/shapes.h"
#include "platform/render/offscreen_renderer.h"
#include "platform/scene/ui/image.h"
#include "shared/cat/cat_surroundings.h"
#include "shared/cat/pointer.h"

using cat_test::CatStage;
using Touch = engine::InputSystem::EventType;

namespace {

// A scene's side of the cat that writes down what it heard.
struct Listener : engine::Component, CatSurroundings {
  // Counters rather than flags, so a second call for the same lift or landing would show.
  int lifted = 0;
  int onFloor = 0;
  void CatLifted() override { ++lifted; }
  void CatOnFloor() override { ++onFloor; }
};

// How many sampled pixels of the cat's box differ between two pictures of 540 x 960.
int Differing(const engine::OffscreenRenderer& a, const engine::OffscreenRenderer& b) {
  // Every fourth pixel both ways is compared, 103 rows of 80, so the count runs from 0 to 8240.
  int n = 0;
  // The cat's feet are 300 picture pixels below the middle; it is 410 tall and 320 wide.
  for (int y = 480 + 300 - 410; y < 480 + 300; y += 4)
    for (int x = 270 - 160; x < 270 + 160; x += 4) n += !(a.Pixel(x, y) == b.Pixel(x, y));
  return n;
}

}  // namespace

TEST(CatBody, TheTemplateShowsACatIdling) {
  // Set before the stage is built. The 0 keeps a video driver the environment already names; dummy
  // needs no display.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  CatStage g;
  EXPECT_EQ(g.Anim(), "idle_normal");
  EXPECT_TRUE(g.Wears("Body/Body"));

  engine::OffscreenRenderer shown, empty;
  ASSERT_TRUE(shown.Render(g.eng));
  // Only the cat is switched off between the two pictures, so what differs inside its box is the
  // cat. The limit of 2000 is about a quarter of the samples.
  g.cat->gameObject().SetActive(false);
  g.Frame();
  ASSERT_TRUE(empty.Render(g.eng));
  EXPECT_GT(Differing(shown, empty), 2000) << "the cat covers a good part of its box";
}

TEST(CatBody, AFloorPressWalksTheCatAtOneUnitASecondToExactlyThePoint) {
  CatStage g;
  engine::Object& floor = g.eng.world().CreateObject("Floor", g.canvas);
  floor.SetSiblingIndex(0);  // behind the cat
  floor.transform().SetSizeDelta({1080, 560});
  floor.transform().SetAnchoredPosition({0, -570});
  floor.AddComponent<engine::Image>([](engine::Image& i) { i.color = {0, 0, 0, 0}; });
  Pointer& pointer = floor.AddComponent<Pointer>([&](Pointer& p) { p.cat = *g.cat; });
  g.Frame();

  engine::Vec2 start = g.CatAt();
  g.ClearSounds();
  g.Pointer(Touch::Press, {start.x + 2.5f, -7});
  g.Pointer(Touch::Release, {start.x + 2.5f, -7});
  EXPECT_NEAR(pointer.Origin().x, start.x + 2.5f, 1e-4) << "the press's own point";
  EXPECT_EQ(g.Sounds(SoundType::Touch), 1);
  EXPECT_TRUE(g.cat->IsWalking());
  EXPECT_EQ(g.Anim(), "walk");
  EXPECT_EQ(g.Facing(), -1) << "walking right shows the mirrored artwork";
  EXPECT_FLOAT_EQ(g.cat->Target().y, start.y) << "the pressed height is not followed";
  // Pointer runs a frame for each event, which gives 2 + 147 = 149. At one unit a second the 2.5
  // units take 2.5 s, or 150 frames of a sixtieth, so the next frame arrives.
  g.Frames(147);  // 149 frames since the press
  EXPECT_TRUE(g.cat->IsWalking()) << "one frame short of 2.5 s";
  g.Frame();
  // Compared exactly, since arrival has to put the cat on the target itself; steps merely added up
  // could end a rounding error away.
  EXPECT_EQ(g.CatAt().x, start.x + 2.5f);
  EXPECT_FLOAT_EQ(g.CatAt().y, start.y);
  EXPECT_FALSE(g.cat->IsWalking());
  EXPECT_EQ(g.Anim(), "idle_normal");
  g.Frame();
  engine::Vec2 bone = g.cat->anim->BoneWorldPosition("mouth");
  EXPECT_NEAR(g.cat->MouthPosition().x, bone.x, 1e-4) << "the mouth point follows its bone, found without a path";
  EXPECT_NEAR(g.cat->MouthPosition().y, bone.y, 1e-4);
  // The body has moved 2.5 units, so this bound lets the mouth trail it by one unit and still
  // rules out a point left near the start.
  EXPECT_GT(g.cat->MouthPosition().x, start.x + 1.5f);
}

// Moved from the home cat's tests: the body walks the same way whatever thinks for it.
TEST(CatBody, ASecondPressRetargetsWithoutRestartingTheWalk) {
  CatStage g;
  engine::Vec2 start = g.CatAt();
  g.cat->WalkingToTarget({start.x + 2, 0, 0});
  g.Seconds(0.5f);
  // The track entry is kept, not the animation's name: starting walk again would put a new entry
  // on the track under the same name.
  auto entry = g.cat->anim->state()->GetCurrent(0);
  g.cat->WalkingToTarget({start.x - 1, 0, 0});
  g.Frame();
  EXPECT_EQ(g.cat->anim->state()->GetCurrent(0), entry) << "the walk animation goes on";
  EXPECT_EQ(g.Facing(), 1) << "now facing left";
  // The first half second took the cat 0.5 to the right, so the new target is 1.5 units away and
  // 1.6 s is enough.
  g.Seconds(1.6f);
  EXPECT_EQ(g.CatAt().x, start.x - 1);
}

TEST(CatBody, TheWalkIsClampedAroundTheStandingPoint) {
  CatStage g;
  engine::Vec3 origin = g.cat->Origin();
  g.cat->WalkingToTarget({-20, 3, 0});
  EXPECT_EQ(g.cat->Target().x, origin.x - g.cat->clamp.x);
  EXPECT_EQ(g.cat->Target().y, origin.y) << "the pressed height is not followed";
  EXPECT_EQ(g.Facing(), 1);
  // At one unit a second this wait covers a clamp of about five units; a wider one in the template
  // needs a longer wait.
  g.Seconds(5.1f);
  EXPECT_EQ(g.CatAt().x, origin.x - g.cat->clamp.x);
  g.cat->WalkingToTarget({g.CatAt().x, 0, 0});
  EXPECT_FALSE(g.cat->IsWalking()) << "a press at the cat's own x starts no walk";
}

TEST(CatBody, AShortDragIsATapThatNeverLiftsTheCat) {
  CatStage g;
  g.ClearSounds();
  // Without a second argument Carry also lets go at the end, so the put-down sound plays even for
  // a tap.
  g.Carry({0.05f, 0});
  EXPECT_EQ(g.Sounds(SoundType::PutDownCat), 1);
  EXPECT_EQ(g.Sounds(SoundType::PickUpHappyCat), 0);
  EXPECT_NE(g.Anim(), "lift");
  EXPECT_NE(g.Anim(), "lift_to_idle");
  EXPECT_FALSE(GameManager::IsAction) << "no drop";
  EXPECT_FALSE(g.cat->IsPicked());
}

TEST(CatBody, ACarriedCatStopsAtItsClampsAndDropsToTheFloorLine) {
  CatStage g;
  auto& listener = g.eng.world().CreateObject("Scene").AddComponent<Listener>();
  g.cat->SetSurroundings(listener, listener);
  engine::Vec3 origin = g.cat->Origin();
  // The cat is already walking left when it is picked up, so the checks below see both the walk
  // cut off and the facing turned.
  g.cat->WalkingToTarget({origin.x - 3, 0, 0});
  g.Frame();
  g.ClearSounds();
  // Taken before the carry, because CatAt moves with the cat. The release further down has to use
  // this point plus the same drag.
  engine::Vec2 press = g.CatAt() + engine::Vec2{0, 1};
  // The drag goes past both clamps, and false keeps the finger down so the cat can be checked
  // while it hangs.
  g.Carry({8, 4}, false);
  EXPECT_EQ(g.Anim(), "lift");
  EXPECT_FALSE(g.cat->IsWalking()) << "the lift ends the walk";
  EXPECT_EQ(g.Sounds(SoundType::PickUpHappyCat), 1);
  EXPECT_EQ(listener.lifted, 1);
  EXPECT_FLOAT_EQ(g.CatAt().x, origin.x + g.cat->clamp.x);
  EXPECT_FLOAT_EQ(g.CatAt().y, origin.y + g.cat->clamp.y);
  EXPECT_EQ(g.Facing(), -1) << "carried to the right";

  g.Pointer(Touch::Release, press + engine::Vec2{8, 4});
  EXPECT_EQ(g.Sounds(SoundType::PutDownCat), 1);
  EXPECT_EQ(listener.onFloor, 1);
  EXPECT_TRUE(GameManager::IsAction) << "the landing holds the lock";
  EXPECT_EQ(g.Anim(), "lift_to_idle");
  // The fall is over within 0.3 s, but the lock and the landing animation last longer; both have
  // ended by 0.65 s.
  g.Seconds(0.3f);
  EXPECT_FLOAT_EQ(g.CatAt().y, origin.y);
  EXPECT_FLOAT_EQ(g.cat->Position().y, origin.y) << "the tracked position follows the fall";
  g.Seconds(0.35f);
  EXPECT_FALSE(GameManager::IsAction);
  EXPECT_EQ(g.Anim(), "idle_normal");
  EXPECT_EQ(listener.lifted, 1);
}

TEST(CatBody, ADropOverAPlaceShapeStillLandsOnTheFloorWithoutABrain) {
  CatStage g;
  engine::Object& tub = g.eng.world().CreateObject("bontam", g.canvas);
  tub.transform().SetSizeDelta({400, 300});
  tub.transform().SetAnchoredPosition({0, -450});
  tub.AddComponent<BoxColliderGraphic>([](BoxColliderGraphic& b) {
    b.layer = 10;
    b.size = {400, 300};
  });
  g.Frame();
  engine::Vec2 press = g.CatAt() + engine::Vec2{0, 1};
  g.Carry({0, 1}, false);
  // Checks the premise with the cat's own mask: if no shape were under the cat, landing on the
  // floor would prove nothing.
  ASSERT_NE(PhysicGraphic::FindCast(g.cat->Position().xy(), std::uint32_t(g.cat->mask)), nullptr) << "over the tub";
  g.Pointer(Touch::Release, press + engine::Vec2{0, 1});
  EXPECT_EQ(g.Anim(), "lift_to_idle");
  g.Seconds(0.7f);
  EXPECT_FLOAT_EQ(g.CatAt().y, g.cat->Origin().y);
}

TEST(CatBody, ACatWhoseSurroundingsAreGoneHasNone) {
  CatStage g;
  engine::Object& scene = g.eng.world().CreateObject("Scene");
  auto& listener = scene.AddComponent<Listener>();
  g.cat->SetSurroundings(listener, listener);
  g.eng.world().Destroy(scene);
  // The frame lets the destruction finish before the lift. The listener reference is dead from
  // here on, so only the cat itself can be checked.
  g.Frame();
  g.Carry({1, 0.5f});
  g.Seconds(0.7f);
  EXPECT_EQ(g.Anim(), "idle_normal") << "lifted and dropped as a cat on its own";
}
