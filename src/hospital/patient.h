#pragma once
// The cat in the dentist's chair, its mouth open: a skeleton whose named slots hold the twelve
// food bits, the thirteen plaque spots and the bad tooth. The tweezer pulls bits out (each flies
// off and fades), the brushes fade the spots, the drill wears the zoomed tooth's broken pieces
// away, and the new tooth fills the bad tooth's slot. Every change is reported to the room as
// progress; the stages are the room's.
#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/tween/tween_handle.h"

namespace engine {
class Image;
class Object;
class SkeletonGraphic;
}  // namespace engine

namespace Hospital {

class BreakTeeth;
class DentistRoom;
class DirtyTeeth;

class DentistPatientCharacter : public engine::Component {
 public:
  static constexpr int kGarbages = 12;
  static constexpr int kDirtySpots = 13;
  static constexpr float kFlightSeconds = 1;
  static constexpr float kFlightFade = 0.1f;
  static constexpr float kFlightRest = 0.4f;
  static constexpr float kFlightBack = 0.1f;
  static constexpr const char* slotKey = "ban_";
  static constexpr const char* MANG_BAM_SLOT = "mangbam";
  static constexpr const char* MANG_BAM_ATTACH = "mangbam/mangbam_";
  static constexpr const char* RANG_SAU_SLOT = "rang/r15";
  static constexpr const char* RANG_MOI = "rang/rang_";
  static constexpr const char* RANG_SAU = "rang/rangsau";

  // Editor fields.
  engine::Ref<engine::SkeletonGraphic> anim;
  std::vector<engine::Ref<engine::Object>> listTeethGarbageBones;  // item i follows bit i + 1
  std::vector<engine::Ref<engine::Image>> listTeethGarbages;       // the bit's picture as it flies
  engine::Ref<engine::Object> mouthCentral;
  float speed = 1;  // world units a bit flies
  std::vector<engine::Ref<DirtyTeeth>> dirtyTeeths;  // item i is spot i + 1
  std::vector<engine::Ref<BreakTeeth>> breakTeethList;

  int curTeethId = 0;

  void Fields(engine::FieldVisitor& v) override;

  // Where the x-ray picture is kept: the skeleton's world position.
  engine::Vec2 AnimPos() const;

  void ResetAll();
  void ResetAnimIdle();
  void ResetTeethGarbages();
  void RemoveTeethGarbage(int id);
  // The bone of a bit still in the mouth, picked at random; null when none is left.
  engine::Object* GetExistGarbagePos() const;
  const std::vector<int>& RemainGarbages() const { return _listRemainGarbages; }
  void ResetTeethDirty();
  void BlurTeethDirty(int id, float dirtyLevel);
  // The alpha of plaque spot `id`, 0 once it is brushed away.
  float DirtyAlpha(int id) const;
  void ResetAllBreakTeethPieces();
  void OpenDrillMode();
  void SetAnimAfterCleanTeeth();
  void SetAnimAfterDrillTeeth();
  void SetNewTeeth(int id);
  void SetAnimNewTeeth();
  void ResetNewTeeth();
  std::string CurrentAnimation() const;
  std::string BadToothAttachment() const;

 private:
  DentistRoom* Room() const;
  void Play(const char* name);
  void FlyOut(engine::Image& bit);

  std::vector<int> _listRemainGarbages;
  engine::TweenHandle _move;
  engine::TweenHandle _fade;
  engine::TweenHandle _turn;
};

}  // namespace Hospital
