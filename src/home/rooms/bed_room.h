#pragma once
// The bedroom: the bed the cat lies in, the lamp, the night that falls when the lamp goes off
// and the sleep tick that gives the sleeping cat its alertness back.
#include "home/rooms/room_parts.h"

namespace Home {

class BedRoom : public engine::Component {
 public:
  // Alertness points a second of sleep gives; an empty cat is rested in 30 ticks.
  static constexpr float kSleepPoints = 3.34f;
  // The tutorial's short night: three ticks from its starting 30.
  static constexpr float kTutorialSleepPoints = 34;
  static constexpr float kTick = 1;
  static constexpr float kTickSlack = 1e-4f;
  // After the tutorial's night, the wait before its next button is shown.
  static constexpr float kTutorialNextDelay = 1;

  engine::Ref<engine::Object> bedTarget;  // where the cat lies; its parent holds the cat
  engine::Ref<engine::Object> night;
  engine::Ref<engine::Image> lamp;
  std::string lampOn;
  std::string lampOff;

  bool isBed = false;  // the cat lies in bed

  void Fields(engine::FieldVisitor& v) override;
  void Update() override;
  void OnDisable() override;

  engine::Object* BedTarget() const;
  // The world x and y of the lamp.
  engine::Vec2 Position() const;

  // A tap on the bed: the cat lies down in it at once.
  void ButtonBed();
  // A tap on the lamp: the night falls or ends while the cat is in bed.
  void ButtonLight();
  // Out of bed: the lamp on, the night over, the bed empty.
  void GoToLight();

  // Seconds left to the next sleep tick (for the dump and tests).
  float TimeLeft() const { return _time; }

 private:
  void ShowLamp(bool sleeping);
  void SleepTick();
  void EndTutorialNight();

  float _time = 0;
};

}  // namespace Home
