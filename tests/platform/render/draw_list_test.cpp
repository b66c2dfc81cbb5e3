/*
 * Builds small scenes, collects them into a draw list and checks what comes out: which items
 * appear, in what order, where they land in layout pixels, and with what colour, style or mask.
 * Skeletons get their own tests, with a tiny skeleton file written to scratch assets, covering
 * their quads and their hit testing. The later tests compare two draw lists and expect a skeleton
 * moving its parts in place to be told apart from other changes. Positions are worked out by hand
 * from a 1080 by 1920 layout with its origin at the lower left and its centre at (540, 960).
 */
#include "platform/render/draw_list.h"

#include <gtest/gtest.h>

#include "platform/scene/skeleton/skeleton_graphic.h"
#include "platform/scene/ui/rect_mask.h"
#include "render_test_support.h"
#include "scene_fixture.h"

namespace engine {
namespace {

class DrawListTest : public ::testing::Test {
 protected:
  // Starts from an empty list on each call, so a test can change the scene and collect again to
  // see the new result.
  DrawList Collect(std::vector<ObjectDrawer> drawers = {}) {
    DrawList out;
    CollectDrawItems(scene_.world(), scene_.engine().camera(), drawers, out);
    return out;
  }
  // The item's rectangle corners in layout pixels: lower-left and upper-right.
  static std::pair<Vec2, Vec2> Corners(const DrawItem& item) {
    // Maps the item's own lower-left and upper-right corners. With a flip or rotation these need
    // not be the lowest and highest points on screen, which the flipped sprite test relies on.
    const Rect& r = item.rect;
    return {item.toLayout.Apply({r.x, r.y}), item.toLayout.Apply({r.x + r.width, r.y + r.height})};
  }
  static void ExpectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-2f);
    EXPECT_NEAR(a.y, b.y, 1e-2f);
  }

  test::SceneFixture scene_;
};

TEST_F(DrawListTest, FullScreenImageCoversTheLayout) {
  scene_.AddImage(scene_.FullScreen("Background"), {1, 0, 0, 1});
  DrawList items = Collect();
  ASSERT_EQ(items.size(), 1u);
  auto [ll, ur] = Corners(items[0]);
  ExpectNear(ll, {0, 0});
  ExpectNear(ur, {1080, 1920});
}

TEST_F(DrawListTest, ElementsSitWhereTheirRectanglesSay) {
  Object& panel = scene_.Element("Panel", {100, 50}, {200, 100});
  scene_.AddImage(panel, Color::White());
  // A child at the panel's upper-right corner, rotated: its centre follows the parent.
  Object& badge = scene_.Element("Badge", {0, 0}, {20, 20}, &panel);
  // Putting both anchors at (1, 1) pins the child to the panel's upper-right corner, and its zero
  // offset then puts its centre exactly there.
  badge.transform().mutableRect().anchorMin = badge.transform().mutableRect().anchorMax = {1, 1};
  badge.transform().SetLocalRotation(30);
  scene_.AddImage(badge, Color::White());

  DrawList items = Collect();
  ASSERT_EQ(items.size(), 2u);
  auto [ll, ur] = Corners(items[0]);
  // The panel's centre is (540 + 100, 960 + 50) = (640, 1010), and half its size is (100, 50),
  // which gives (540, 960) to (740, 1060).
  ExpectNear(ll, {540, 960});
  ExpectNear(ur, {740, 1060});
  // The item's own origin is its centre, which rotation leaves in place, so it can be checked
  // apart from the angle.
  ExpectNear(items[1].toLayout.Apply({0, 0}), {740, 1060});
  EXPECT_NEAR(items[1].toLayout.RotationDeg(), 30, 1e-3f);
}

TEST_F(DrawListTest, OrderFollowsCanvasSortingThenTheTree) {
  // The popup is created first yet must be drawn last, so creation order alone cannot pass this
  // test.
  Object& top = scene_.world().CreateObject("Popup");
  top.AddComponent<Canvas>().sortingOrder = 5;
  scene_.AddImage(scene_.FullScreen("Dim", &top), {0, 0, 0, 0.5f}).sprite = "dim";
  scene_.AddImage(scene_.FullScreen("Back"), Color::White()).sprite = "back";
  scene_.AddImage(scene_.Element("Front", {0, 0}, {10, 10}), Color::White()).sprite = "front";
  DrawList items = Collect();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].sprite, "back");
  EXPECT_EQ(items[1].sprite, "front");
  EXPECT_EQ(items[2].sprite, "dim");
}

TEST_F(DrawListTest, CanvasGroupsMultiplyAlphaAndHiddenThingsAreSkipped) {
  Object& group = scene_.FullScreen("Group");
  group.AddComponent<CanvasGroup>().alpha = 0.5f;
  Object& inner = scene_.FullScreen("Inner", &group);
  inner.AddComponent<CanvasGroup>().alpha = 0.5f;
  // Its alpha is 0.8 times both enclosing groups, 0.8 * 0.5 * 0.5 = 0.2. The four images after it
  // are each hidden for a different reason: clear colour, disabled component, inactive object and
  // empty fill.
  scene_.AddImage(scene_.Element("Shown", {0, 0}, {10, 10}, &inner), {1, 1, 1, 0.8f});
  scene_.AddImage(scene_.Element("Clear", {0, 0}, {10, 10}), {1, 1, 1, 0});
  scene_.AddImage(scene_.Element("Disabled", {0, 0}, {10, 10}), Color::White()).SetEnabled(false);
  scene_.AddImage(scene_.Element("Inactive", {0, 0}, {10, 10}), Color::White());
  scene_.world().Find("Canvas/Inactive")->SetActive(false);
  Image& empty = scene_.AddImage(scene_.Element("EmptyFill", {0, 0}, {10, 10}), Color::White());
  empty.type = Image::Type::Filled;
  empty.fillAmount = 0;

  DrawList items = Collect();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_NEAR(items[0].color.a, 0.8f * 0.25f, 1e-5f);

  // A zero on the outer group makes the whole product zero, so the one remaining item goes as
  // well.
  group.GetComponent<CanvasGroup>()->alpha = 0;
  EXPECT_TRUE(Collect().empty());
}

TEST_F(DrawListTest, TextsCarryTheirStyle) {
  Text& t = scene_.Element("Label", {0, -300}, {600, 100}).AddComponent<Text>();
  t.text = "Xin chào";
  t.fontSize = 60;
  t.alignment = Text::Align::UpperLeft;
  t.color = {0, 0, 1, 1};
  t.outlineColor = {0, 0, 0, 1};
  t.outlineWidth = 3;
  scene_.Element("Blank", {0, 0}, {10, 10}).AddComponent<Text>();  // empty text draws nothing

  DrawList items = Collect();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].kind, DrawItem::Kind::Text);
  EXPECT_EQ(items[0].text.text, "Xin chào");
  EXPECT_EQ(items[0].text.fontSize, 60);
  EXPECT_EQ(items[0].text.alignment, Text::Align::UpperLeft);
  EXPECT_EQ(items[0].text.outlineWidth, 3);
  // The label's centre is (540, 960 - 300) = (540, 660); taking off half of 600 by 100 gives (240,
  // 610).
  ExpectNear(Corners(items[0]).first, {240, 610});
}

TEST_F(DrawListTest, WorldSpritesUseTheCamera) {
  Object& o = scene_.world().CreateObject("Germ");
  o.transform().SetLocalPosition({1, 2, 0});
  SpriteRenderer& s = o.AddComponent<SpriteRenderer>();
  s.sprite = "art/germ.svg";
  s.size = {2, 1};
  s.flipX = true;
  // A world unit is 100 layout pixels and the camera's centre maps to the layout's centre. The
  // sprite lies (0.5, 2) units from the camera, so it moves by (50, 200) pixels.
  scene_.engine().camera().center = {0.5f, 0};

  DrawList items = Collect();
  ASSERT_EQ(items.size(), 1u);
  ExpectNear(items[0].toLayout.Apply({0, 0}), {540 + 50, 960 + 200});
  // Flipped: the item's left edge lands on the right.
  auto [ll, ur] = Corners(items[0]);
  // The 2 by 1 unit sprite is 200 by 100 pixels around (590, 1160), spanning 490 to 690 across.
  // The flip swaps the two x values and leaves y alone.
  ExpectNear(ll, {690, 1110});
  ExpectNear(ur, {490, 1210});
}

TEST_F(DrawListTest, DrawersAddQuadsForObjectsTheyKnow) {
  scene_.Element("Cat", {0, 0}, {100, 100}).tag = "cat";
  ObjectDrawer drawer = [](const Object& o, const Affine2& toLayout, float alpha, DrawList& out) {
    if (o.tag != "cat") return;
    // The offset is multiplied on the right, so it is applied in the object's own space. The
    // head's centre lands at (540, 1000), and an 80 by 60 quad around it spans (500, 970) to (580,
    // 1030).
    Affine2 head = toLayout * Affine2::Make({0, 40}, 0, {1, 1});
    // The drawer receives the alpha as a number and must put it in the colour itself.
    out.push_back(MakeQuad("art/cat/head.svg", head, 80, 60, Color::White().WithAlpha(alpha)));
  };
  DrawList items = Collect({drawer});
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].sprite, "art/cat/head.svg");
  auto [ll, ur] = Corners(items[0]);
  ExpectNear(ll, {500, 970});
  ExpectNear(ur, {580, 1030});
}

TEST(DrawListSkeleton, EachVisibleAttachmentIsAQuadInLayoutPixels) {
  test::ScratchAssets assets;
  assets.Write("skeletons/blob.json", R"({
    "images": "art/blob",
    "bones": [ { "name": "root" }, { "name": "head", "parent": "root", "x": 20, "y": 10 } ],
    "slots": [
      { "name": "head", "bone": "head", "attachment": "head", "color": "#ffffff80" },
      { "name": "TURNON-d1", "bone": "root" }
    ],
    "skins": { "default": { "head": { "head": { "width": 100, "height": 50 } } } }
  })");
  test::SceneFixture scene(assets.dir());
  Object& cat = scene.Element("Cat", {0, 0}, {300, 300});
  cat.AddComponent<SkeletonGraphic>([](SkeletonGraphic& g) {  // the fields are set before it wakes
    g.player.skeletonName = "blob";
    g.player.scale = 2;
    g.color = {1, 0.5f, 1, 1};
  });

  DrawList items;
  CollectDrawItems(scene.world(), scene.engine().camera(), {}, items);
  // The skeleton has two slots, but TURNON-d1 has no attachment and so adds no quad.
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].sprite, "art/blob/head.svg");
  // The slot's colour and the graphic's colour are multiplied: alpha is 0x80, or 128 of 255, times
  // 1, and green is 1 times 0.5.
  EXPECT_NEAR(items[0].color.a, 128 / 255.0f, 1e-3f);
  EXPECT_NEAR(items[0].color.g, 0.5f, 1e-3f);
  // The head bone sits at (20, 10) skeleton units, twice as big on screen: 40, 20 layout pixels.
  Vec2 ll = items[0].toLayout.Apply({items[0].rect.x, items[0].rect.y});
  Vec2 ur = items[0].toLayout.Apply({items[0].rect.x + items[0].rect.width, items[0].rect.y + items[0].rect.height});
  // The scale doubles the picture as well as the bone's offset: 100 by 50 becomes 200 by 100, so
  // the half sizes are 100 and 50 around (580, 980).
  EXPECT_NEAR(ll.x, 540 + 40 - 100, 1e-2f);
  EXPECT_NEAR(ll.y, 960 + 20 - 50, 1e-2f);
  EXPECT_NEAR(ur.x, 540 + 40 + 100, 1e-2f);
  EXPECT_NEAR(ur.y, 960 + 20 + 50, 1e-2f);
}

TEST(DrawListSkeleton, ADrawnHitTakesPressesOnlyOnThePictures) {
  test::ScratchAssets assets;
  assets.Write("skeletons/blob.json", R"({
    "images": "art/blob",
    "bones": [ { "name": "root" }, { "name": "head", "parent": "root", "x": 20, "y": 10 } ],
    "slots": [ { "name": "head", "bone": "head", "attachment": "head" }, { "name": "TURNON-d1", "bone": "root" } ],
    "skins": { "default": { "head": { "head": { "width": 100, "height": 50 } } } }
  })");
  test::SceneFixture scene(assets.dir());
  Object& cat = scene.Element("Cat", {0, 0}, {300, 300});
  SkeletonGraphic& g = cat.AddComponent<SkeletonGraphic>([](SkeletonGraphic& s) {
    s.player.skeletonName = "blob";
    // With this set, presses count on the drawn picture instead of the element's 300 by 300
    // rectangle.
    s.hitDrawn = 1;
  });
  // World units are 100 layout pixels from the centre: the head covers (-30..70, -15..35) pixels.
  EXPECT_TRUE(g.HitTest({0.2f, 0.1f}));
  // This lies 45 pixels from the picture's centre, out of a half width of 50. Against an ellipse
  // filling the picture that is 0.9 squared, or 0.81, so it is inside. The corner tried next gives
  // 0.96 squared plus 0.92 squared, about 1.77, so it is outside.
  EXPECT_TRUE(g.HitTest({0.65f, 0.1f}));
  EXPECT_FALSE(g.HitTest({0.68f, 0.33f}));  // a corner of the picture, outside its round part
  EXPECT_FALSE(g.HitTest({-1.0f, 0}));      // in the rectangle, beside the picture
  // 40 pixels up is above the picture's top edge at 35.
  EXPECT_FALSE(g.HitTest({0.2f, 0.4f}));
  Vec2 lo, hi;
  // The bounds come back in world units, so the pixel range -30 to 70 reads -0.3 to 0.7.
  ASSERT_TRUE(g.HitBounds(lo, hi));
  EXPECT_NEAR(lo.x, -0.3f, 1e-3f);
  EXPECT_NEAR(lo.y, -0.15f, 1e-3f);
  EXPECT_NEAR(hi.x, 0.7f, 1e-3f);
  EXPECT_NEAR(hi.y, 0.35f, 1e-3f);

  g.hitDrawn = 0;  // the whole rectangle again
  EXPECT_TRUE(g.HitTest({-1.0f, 0}));
  // With the whole rectangle in use there are no drawn bounds to report, so the call returns
  // false.
  EXPECT_FALSE(g.HitBounds(lo, hi));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Makes a skeleton part whose place is the root times its own offset. The root is also kept apart
// in poseRoot, so a part that moved alone can be told from a skeleton that moved as a whole.
DrawItem Part(const char* sprite, float x, Affine2 root = {}) {
  DrawItem item = MakeQuad(sprite, root * Affine2::Make({x, 0}, 0, {1, 1}), 10, 10, Color::White());
  item.posed = true;
  item.poseRoot = root;
  return item;
}

// Makes an ordinary item, without the pose marks that Part sets.
DrawItem Still(const char* sprite, float x) { return MakeQuad(sprite, Affine2::Make({x, 0}, 0, {1, 1}), 10, 10, Color::White()); }

TEST(CompareFrames, OnlySkeletonsAnimatingInPlaceIsAPoseChange) {
  const Affine2 there = Affine2::Make({5, 0}, 0, {1, 1});
  // Two parts stand between two still items, so the cases below can change the run of parts while
  // checking its neighbours on both sides.
  const DrawList before{Still("room", 0), Part("tail", 1), Part("head", 2), Still("bar", 3)};
  struct Case {
    const char* name;
    DrawList now;
    FrameChange expected;
  };
  // Fades the whole skeleton by changing colour and poseTint together on each part, which must not
  // pass for animation.
  DrawList tinted = before;
  for (DrawItem& item : tinted)
    if (item.posed) item.color = item.poseTint = Color::White().WithAlpha(0.5f);
  // The rule behind the table: parts may move, change picture, appear or vanish as long as some
  // part remains, the root and tint stay the same and the still items match. Anything else is
  // Other, and it wins when both happen, as when the tail and the bar move together. A frame with
  // no parts left also counts as Other.
  const Case cases[] = {
      {"the same frame", before, FrameChange::None},
      {"a part moved", {Still("room", 0), Part("tail", 1.5f), Part("head", 2), Still("bar", 3)}, FrameChange::Pose},
      {"a part changed its picture", {Still("room", 0), Part("tail2", 1), Part("head", 2), Still("bar", 3)}, FrameChange::Pose},
      {"a part was hidden", {Still("room", 0), Part("head", 2), Still("bar", 3)}, FrameChange::Pose},
      {"a part was shown", {Still("room", 0), Part("tail", 1), Part("eye", 1), Part("head", 2), Still("bar", 3)}, FrameChange::Pose},
      {"the skeleton moved", {Still("room", 0), Part("tail", 1, there), Part("head", 2, there), Still("bar", 3)}, FrameChange::Other},
      {"the skeleton faded", tinted, FrameChange::Other},
      {"another item moved", {Still("room", 0), Part("tail", 1.5f), Part("head", 2), Still("bar", 4)}, FrameChange::Other},
      {"an item was added", {Still("room", 0), Part("tail", 1), Part("head", 2), Still("bar", 3), Still("pop", 0)}, FrameChange::Other},
      {"an item was removed", {Still("room", 0), Part("tail", 1), Part("head", 2)}, FrameChange::Other},
      {"every part was hidden", {Still("room", 0), Still("bar", 3)}, FrameChange::Other},
      {"a still item became a part", {Part("room", 0, there), Part("tail", 1), Part("head", 2), Still("bar", 3)}, FrameChange::Other},
      {"a second skeleton appeared", {Still("room", 0), Part("tail", 1), Part("head", 2), Part("germ", 0, there), Still("bar", 3)}, FrameChange::Other},
  };
  // The new frame goes first and the old one second.
  for (const Case& c : cases) EXPECT_EQ(CompareFrames(c.now, before), c.expected) << c.name;
}

TEST(CompareFrames, SkeletonPartsCarryWhereTheSkeletonStands) {
  test::ScratchAssets assets;
  assets.Write("skeletons/blob.json", R"({
    "images": "art/blob",
    "bones": [ { "name": "root" }, { "name": "head", "parent": "root", "x": 20, "y": 10 } ],
    "slots": [ { "name": "head", "bone": "head", "attachment": "head" } ],
    "skins": { "default": { "head": { "head": { "width": 100, "height": 50 } } } }
  })");
  test::SceneFixture scene(assets.dir());
  Object& cat = scene.Element("Cat", {0, 0}, {300, 300});
  SkeletonGraphic& g = cat.AddComponent<SkeletonGraphic>([](SkeletonGraphic& s) { s.player.skeletonName = "blob"; });
  DrawList before, now;
  CollectDrawItems(scene.world(), scene.engine().camera(), {}, before);
  ASSERT_EQ(before.size(), 1u);
  EXPECT_TRUE(before[0].posed);

  // Bone 1 is the head, the second in the file. Its x is relative to its parent, so the world
  // transforms must be updated before the change shows in the draw list.
  g.skeleton()->bones[1].x += 5;  // the head moves on the skeleton: animation
  g.skeleton()->UpdateWorldTransform();
  CollectDrawItems(scene.world(), scene.engine().camera(), {}, now);
  EXPECT_EQ(CompareFrames(now, before), FrameChange::Pose);

  // Each step takes the previous frame as its base, so the result reflects just the change made
  // since then.
  before = now;
  g.player.flipX = true;  // turning round is the skeleton moving, not a pose
  CollectDrawItems(scene.world(), scene.engine().camera(), {}, now);
  EXPECT_EQ(CompareFrames(now, before), FrameChange::Other);

  before = now;
  // Moving the element shifts the root itself, so this is Other even though the head keeps its
  // place on the skeleton.
  cat.transform().SetAnchoredPosition({30, 0});
  CollectDrawItems(scene.world(), scene.engine().camera(), {}, now);
  EXPECT_EQ(CompareFrames(now, before), FrameChange::Other);
}

TEST_F(DrawListTest, AMaskClipsWhatIsBelowItAndDropsWhatLiesWhollyOutside) {
  Object& view = scene_.Element("View", {0, 0}, {400, 200});
  scene_.AddImage(view, Color::White());  // the mask's own picture is not clipped
  view.AddComponent<RectMask2D>();
  // Its centre lies on the mask's top edge at y = 1060, so it spans 1010 to 1110 and is kept but
  // clipped. The next one starts at 1210, wholly above the mask, and is dropped.
  scene_.AddImage(scene_.Element("Half", {0, 100}, {100, 100}, &view), Color::White());
  scene_.AddImage(scene_.Element("Out", {0, 300}, {100, 100}, &view), Color::White());
  DrawList items = Collect();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_FALSE(items[0].masked);
  ASSERT_TRUE(items[1].masked);
  // The mask is the view's rectangle in layout pixels: 400 by 200 around (540, 960) starts at
  // (340, 860).
  ExpectNear({items[1].mask.x, items[1].mask.y}, {340, 860});
  ExpectNear({items[1].mask.width, items[1].mask.height}, {400, 200});
}

}  // namespace
}  // namespace engine
