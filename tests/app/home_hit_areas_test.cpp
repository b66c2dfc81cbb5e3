// A tap goes to what the child sees under the finger: in every room of the home, no hit area may
// take the taps over another object's picture where that picture shows, beyond a thin edge.
// Where a picture shows is found by drawing the room with and without it; what takes a tap
// there is asked of the input system itself.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "home/character/character.h"
#include "home/home_manager.h"
#include "home/rooms/bath_button.h"
#include "platform/render/offscreen_renderer.h"
#include "platform/scene/input/input_system.h"
#include "platform/scene/skeleton/skeleton_graphic.h"
#include "platform/scene/ui/image.h"
#include "returning_home.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;  // half the layout: one pixel is two layout pixels
constexpr int kStep = 4;                    // pixels between the points tried: 8 layout pixels
// A hit area may overlap another picture by a band this many points thick on each side of a
// point (about 30 layout pixels in all) before it counts as taking that picture's taps.
constexpr int kDepth = 2;
// Pictures as wide as the room are its walls and floor, which every hit area stands on; the
// floor's own hit area takes what no picture on it takes, to walk the cat there.
constexpr float kRoomWide = 900;

// Pictures a control stands for besides its own object and its `picture`: the tub's front, the
// signs on the fridge and the medicine box.
const std::map<std::string, std::vector<std::string>> kAlsoStandsFor = {
    {"Canvas/Rooms/Bathroom/Front/TubHit", {"Canvas/Rooms/Bathroom/Contents/BathtubFront"}},
    {"Canvas/Rooms/Bathroom/Front/BoxHit",
     {"Canvas/Rooms/Bathroom/Contents/NotiClose", "Canvas/Rooms/Bathroom/Contents/NotiOpen"}},
    {"Canvas/Rooms/Kitchen/Fridge", {"Canvas/Rooms/Kitchen/NotiClose", "Canvas/Rooms/Kitchen/NotiOpen"}},
};

bool Within(const engine::Object* o, const engine::Object* root) {
  for (; o; o = o->parent())
    if (o == root) return true;
  return false;
}

class HomeHitAreasTest : public ReturningHome {
 protected:
  static bool RoomWide(const engine::Object& o) { return o.transform().IsRect() && o.transform().LocalRect().width >= kRoomWide; }

  // The pictures of the room and the cat that can show, each by the colour that hides it.
  std::vector<std::pair<engine::Object*, engine::Color*>> Pictures(engine::Object& room, engine::Object& cat) {
    std::vector<std::pair<engine::Object*, engine::Color*>> out;
    std::vector<engine::Graphic*> graphics;
    room.GetComponentsInChildren<engine::Graphic>(graphics);
    if (!Within(&cat, &room)) cat.GetComponentsInChildren<engine::Graphic>(graphics);
    for (engine::Graphic* g : graphics) {
      bool picture = dynamic_cast<engine::SkeletonGraphic*>(g) != nullptr;
      if (auto* image = dynamic_cast<engine::Image*>(g)) picture = !image->sprite.empty();
      if (!picture || !g->isActiveAndEnabled() || g->color.a <= 0) continue;
      if (RoomWide(g->gameObject())) continue;
      out.push_back({&g->gameObject(), &g->color});
    }
    return out;
  }

  // Whether the object a tap lands on answers for `picture`: its own, a child's or its control's.
  bool StandsFor(engine::Object* hit, engine::Object* picture) {
    if (Within(hit, picture) || Within(picture, hit)) return true;
    engine::Object* owner = nullptr;
    if (!engine::FindHandler<engine::IPointerDownHandler>(hit, &owner))
      engine::FindHandler<engine::IPointerClickHandler>(hit, &owner);
    if (!owner) return false;
    if (Within(picture, owner)) return true;
    if (auto* control = owner->GetComponent<Home::BathControl>(); control && Within(picture, control->picture.Get()))
      return true;
    auto also = kAlsoStandsFor.find(owner->Path());
    if (also == kAlsoStandsFor.end()) return false;
    for (const std::string& path : also->second)
      if (Within(picture, game_.engine().world().Find(path))) return true;
    return false;
  }

  // Each hit area that takes a visible part of another picture, thicker than the edge allowed.
  std::set<std::string> Overlaps(engine::Object& room, engine::Object& cat) {
    const int cols = kWidth / kStep, rows = kHeight / kStep;
    std::vector<engine::Object*> hits(static_cast<size_t>(cols * rows));
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        float x = (c * kStep + 0.5f) * 2, y = (r * kStep + 0.5f) * 2;  // layout pixels, top left
        hits[static_cast<size_t>(r * cols + c)] = game_.engine().input().Raycast({x, 1920 - y});
      }
    std::set<std::string> out;
    full_.Render(game_.engine(), kWidth, kHeight);
    for (auto [picture, color] : Pictures(room, cat)) {
      engine::Color kept = *color;
      color->a = 0;
      hidden_.Render(game_.engine(), kWidth, kHeight);
      *color = kept;
      std::vector<char> fault(hits.size(), 0);
      for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
          size_t i = static_cast<size_t>(r * cols + c);
          bool shows = !(full_.Pixel(c * kStep, r * kStep) == hidden_.Pixel(c * kStep, r * kStep));
          fault[i] = shows && hits[i] && !RoomWide(*hits[i]) && !StandsFor(hits[i], picture);
        }
      auto at = [&](int r, int c) { return r >= 0 && r < rows && c >= 0 && c < cols && fault[static_cast<size_t>(r * cols + c)]; };
      for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
          bool deep = true;
          for (int d = -kDepth; d <= kDepth && deep; ++d) deep = at(r + d, c) && at(r, c + d);
          if (deep)
            out.insert(hits[static_cast<size_t>(r * cols + c)]->Path() + " over " + picture->Path() + " at " +
                       std::to_string(c * kStep * 2) + "," + std::to_string(r * kStep * 2));
          if (deep) r = rows, c = cols;  // one line per pair is enough to find it
        }
    }
    return out;
  }

  engine::OffscreenRenderer full_, hidden_;
};

TEST_F(HomeHitAreasTest, NoHitAreaTakesTheTapsOverAnotherPictureInAnyRoom) {
  Step(180);
  Home::HomeManager* home = Home::HomeManager::Instance;
  ASSERT_NE(home, nullptr);
  ASSERT_NE(home->Character(), nullptr);

  struct Room {
    Home::RoomType type;
    const char* path;
  };
  for (Room room : {Room{Home::RoomType::Living, "Canvas/Rooms/Living"}, Room{Home::RoomType::Kitchen, "Canvas/Rooms/Kitchen"},
                    Room{Home::RoomType::Bathroom, "Canvas/Rooms/Bathroom"}, Room{Home::RoomType::Bedroom, "Canvas/Rooms/Bedroom"}}) {
    home->SwitchRoom(room.type);
    Step(150);
    ASSERT_EQ(home->CurrentRoomType(), room.type);
    engine::Object* roomObject = game_.engine().world().Find(room.path);
    ASSERT_NE(roomObject, nullptr) << room.path;
    EXPECT_EQ(Overlaps(*roomObject, home->Character()->gameObject()), std::set<std::string>{}) << room.path;
  }
}

}  // namespace
