#pragma once
// The level badge and experience bar of the home display. While the home is open it is the
// experience listener: it applies the level rule itself so the bar, the badge and the saved
// level and coins move together.
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Home {

class Profile : public engine::Component {
 public:
  // Editor fields.
  engine::Ref<engine::Image> fill;
  engine::Ref<engine::Text> levelText;

  void Fields(engine::FieldVisitor& v) override;

  // Draws the saved experience and level.
  void ShowExp();
  // Adds experience earned at home.
  void CollectExp(float value);
  // The profile card and the level-up window are a later screen; these keep their call points.
  void ShowProfile();
  void ShowLevelUp();
  // A level reached during the tutorial shows the tutorial's money bar.
  void ShowTutorialMoney();

  // How many level-ups this home has announced (for the window that will show them).
  int LevelUpsAnnounced() const { return _levelUps; }

 private:
  void Draw(int level, float exp);

  int _levelUps = 0;
};

}  // namespace Home
