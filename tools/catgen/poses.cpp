// Pieces shared by several animations.
//
// Signs, for reading the tables: rotations are counter-clockwise. arm_l turns inwards (towards
// the belly) with + and up and out with -; arm_r the other way round. ear_l droops with +,
// ear_r with -. tail1 + lifts the tail. head + leans the head the way the cat faces (left).
#include "catgen.h"

namespace catgen {

void SitPose(Anim& a) {
  // Hips down by 22 with the legs shortened to match keeps the feet on the floor.
  a.Move("hips", Hold2(0, -22));
  a.Scale("leg_l", Hold2(1.06f, 0.68f)).Scale("leg_r", Hold2(1.06f, 0.68f));
  a.Rotate("leg_l", Hold(-10)).Rotate("leg_r", Hold(10));
}

void SickLook(Anim& a, float t0) {
  a.Show("face_tint", {{t0, "face_sick"}});
  for (const char* slot : {"body", "head", "arm_l", "arm_r", "leg_l", "leg_r", "ear_l", "ear_r", "tail_fill1", "tail_fill2", "tail_fill3"})
    a.Color(slot, {{t0, "#ecf6e0"}});
}

void ThinkDots(Anim& a, float t0, float t1) {
  a.Show("think", {{t0, "think_dots"}, {t1, ""}});
  a.Scale("think", {{t0, 0.2f, 0.2f, Ease::Out}, {t0 + 0.3f, 1.12f, 1.12f}, {t0 + 0.45f, 1, 1}, {t1 - 0.2f, 1, 1, Ease::In}, {t1, 0.3f, 0.3f}});
  a.Move("think", SwingY(t0 + 0.45f, t1 - 0.2f, 2, 3));
}

void Emote(Anim& a, const std::string& picture, float t0, float t1) {
  a.Show("emote", {{t0, picture}, {t1, ""}});
  a.Scale("emote", {{t0, 0.3f, 0.3f, Ease::Out}, {t0 + 0.2f, 1.15f, 1.15f}, {t0 + 0.32f, 1, 1}, {t1 - 0.15f, 1, 1, Ease::In}, {t1, 0.4f, 0.4f}});
}

void Angry(Anim& a, float d) {
  // Four stomps, left and right in turn, each landing with a jolt of the body.
  const float first = 0.15f, each = (d - 0.55f) / 4;
  std::vector<Two> left{{0, 0, 0}}, right{{0, 0, 0}}, jolt{{0, 0, 0}};
  for (int i = 0; i < 4; ++i) {
    float s = first + each * float(i);
    auto& leg = i % 2 ? right : left;
    leg.push_back({s, 0, 0, Ease::Out});
    leg.push_back({s + each * 0.45f, 0, 18, Ease::In});
    leg.push_back({s + each * 0.7f, 0, 0});
    jolt.push_back({s + each * 0.7f, 0, 0, Ease::Out});
    jolt.push_back({s + each * 0.8f, 0, -5});
    jolt.push_back({s + each, 0, 0});
  }
  a.Move("leg_l", left).Move("leg_r", right).Move("body", jolt);
  a.Rotate("arm_l", {{0, 0}, {0.2f, 72}, {d - 0.25f, 72}, {d, 0}});
  a.Rotate("arm_r", {{0, 0}, {0.2f, -72}, {d - 0.25f, -72}, {d, 0}});
  a.Rotate("ear_l", Reach(0, 0.15f, d - 0.25f, d, 50)).Rotate("ear_r", Reach(0, 0.15f, d - 0.25f, d, -50));
  // A puffed, bristling tail held up.
  a.Rotate("tail1", Reach(0, 0.2f, d - 0.25f, d, 25));
  a.Scale("tail1", Reach2(0, 0.15f, d - 0.25f, d, 1, 1.45f, 1, 1));
  a.Rotate("tail3", Shiver(0.2f, d - 0.3f, 0.06f, 6));
  a.Rotate("head", Shiver(0.3f, d - 0.4f, 0.16f, 5));
  a.Show("eyes", {{0, "eyes/angry"}, {d - 0.1f, "eyes/open"}});
  a.Show("mouth", {{0, "mouth/angry"}, {d - 0.1f, "mouth/smile"}});
  Emote(a, "emote/anger", 0.1f, d - 0.2f);
}

void Yawn(Anim& a, float t0, float t1, float armLift, const std::string& eyesAfter) {
  a.Show("eyes", {{t0, "eyes/blink"}, {t1, eyesAfter}});
  a.Show("mouth", {{t0 + 0.05f, "mouth/yawn"}, {t1, "mouth/smile"}});
  a.Rotate("arm_l", Reach(t0 - 0.1f, t0 + 0.3f, t1 - 0.2f, t1 + 0.2f, -armLift));
  a.Rotate("arm_r", Reach(t0 - 0.1f, t0 + 0.3f, t1 - 0.2f, t1 + 0.2f, armLift));
  a.Scale("body", Reach2(t0 - 0.1f, t0 + 0.3f, t1 - 0.2f, t1 + 0.2f, 0.97f, 1.06f, 1, 1));
}

}  // namespace catgen
