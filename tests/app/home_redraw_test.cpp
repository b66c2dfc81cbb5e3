// The window draws again only what changed since the last frame. Every room of the real home,
// and the cat walking in it, must come out exactly as a whole redraw of the same frame: the
// two are drawn side by side, every frame the window would draw, and compared pixel for pixel.
#include <gtest/gtest.h>

#include <string>

#include "home/character/character.h"
#include "home/home_manager.h"
#include "platform/render/offscreen_renderer.h"
#include "returning_home.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

class HomeRedrawTest : public ReturningHome {
 protected:
  // Steps the game, drawing each frame as the window does.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      Step(1);
      partial_.RenderChanges(game_.engine(), kWidth, kHeight);
    }
  }

  // Where the kept frame differs from the same frame drawn whole; empty when nowhere.
  std::string Difference() {
    whole_.Render(game_.engine(), kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        if (!(partial_.Pixel(x, y) == whole_.Pixel(x, y))) return "pixel " + std::to_string(x) + "," + std::to_string(y);
    return {};
  }

  engine::OffscreenRenderer partial_, whole_;
};

TEST_F(HomeRedrawTest, EveryRoomAndTheWalkingCatLookAsAWholeRedraw) {
  Frames(180);  // the home's own loading screen is gone by 3 s
  Home::HomeManager* home = Home::HomeManager::Instance;
  ASSERT_NE(home, nullptr);
  ASSERT_EQ(Difference(), "") << "living room";

  struct Room {
    Home::RoomType type;
    const char* name;
  };
  for (Room room : {Room{Home::RoomType::Kitchen, "kitchen"}, Room{Home::RoomType::Bathroom, "bathroom"},
                    Room{Home::RoomType::Bedroom, "bedroom"}, Room{Home::RoomType::Living, "living room"}}) {
    home->SwitchRoom(room.type);
    Frames(20);
    EXPECT_EQ(Difference(), "") << room.name << ", during the switch";
    Frames(130);
    EXPECT_EQ(home->CurrentRoomType(), room.type);
    EXPECT_EQ(Difference(), "") << room.name;
  }

  Home::Character* cat = home->Character();
  ASSERT_NE(cat, nullptr);
  cat->WalkingToTarget({3.0f, -6.0f, 0});
  Frames(30);
  EXPECT_EQ(Difference(), "") << "the cat walking";
  cat->WalkingToTarget({-3.0f, -6.0f, 0});
  Frames(45);
  EXPECT_EQ(Difference(), "") << "the cat walking back";
}

}  // namespace
