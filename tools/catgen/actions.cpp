// Walking, being carried and put down, and the toilet.
#include "catgen.h"

namespace catgen {
namespace {

// Feet lift in turn while the body sways over the planted one.
Anim Walk(const std::string& name, float d, float lift, bool sick) {
  Anim a(name, d);
  // The left foot moves in the first half of the stride and the right foot in the second, so one
  // is planted at any time. With d = 0.8 the left peaks at 0.2 and lands at 0.4, and the right
  // peaks at 0.6 and lands at 0.8. Both tracks end where they began, so the clip loops.
  a.Move("leg_l", {{0, 0, 0, Ease::Out}, {d * 0.25f, 0, lift, Ease::In}, {d * 0.5f, 0, 0}, {d, 0, 0}});
  a.Move("leg_r", {{0, 0, 0}, {d * 0.5f, 0, 0, Ease::Out}, {d * 0.75f, 0, lift, Ease::In}, {d, 0, 0}});
  a.Rotate("body", Swing(0, d, 1, sick ? 5 : 3, 2));
  // Two bobs per stride, one for each step. The phase of -0.25 starts the body at its lowest, with
  // both feet down, and has it highest at d / 4, just as the left foot peaks.
  a.Move("body", SwingY(0, d, 2, 3, 0, -0.25f));
  a.Move("head", SwingY(0, d, 2, 2, sick ? -6 : 0, -0.25f));
  a.Rotate("tail1", Swing(0, d, 1, 10, sick ? -40 : 5));
  // The growing negative phase makes each tail piece trail the one before it, like a wave running
  // to the tip.
  a.Rotate("tail2", Swing(0, d, 1, 12, 0, -0.08f));
  a.Rotate("tail3", Swing(0, d, 1, 14, 0, -0.16f));
  // Arms and ears are keyed in one branch only, because a second Rotate on a bone adds to its keys
  // instead of replacing them.
  if (!sick) {
    a.Rotate("arm_l", Swing(0, d, 1, 14)).Rotate("arm_r", Swing(0, d, 1, 14));
    a.Rotate("ear_l", Swing(0, d, 2, 3)).Rotate("ear_r", Swing(0, d, 2, -3));
    return a;
  }
  // Shuffling along with a paw on the tummy.
  SickLook(a);
  a.Rotate("arm_l", Swing(0, d, 1, 4, 28)).Rotate("arm_r", Swing(0, d, 1, 8));
  a.Rotate("ear_l", Hold(22)).Rotate("ear_r", Hold(-22));
  a.Show("eyes", {{0, "eyes/sick"}});
  a.Show("mouth", {{0, "mouth/wavy"}});
  a.Show("sweat", {{0, "sweat"}});
  return a;
}

Anim Lift() {
  // Held up under the arms: legs and tail dangle and swing, a delighted "wheee" face.
  Anim a("lift", 1);
  // The arms swing a few degrees about -100 and 100 and start exactly there. Landing begins from
  // the same two angles, so a change here needs the same change there.
  a.Rotate("arm_l", Swing(0, 1, 1, 6, -100)).Rotate("arm_r", Swing(0, 1, 1, -6, 100));
  a.Scale("body", Hold2(0.96f, 1.07f));
  a.Rotate("leg_l", Swing(0, 1, 1, 8, -4)).Rotate("leg_r", Swing(0, 1, 1, 8, 4, 0.5f));
  a.Scale("leg_l", Hold2(1, 1.05f)).Scale("leg_r", Hold2(1, 1.05f));
  a.Rotate("tail1", Swing(0, 1, 1, 8, -95)).Rotate("tail2", Swing(0, 1, 1, 10, -15, -0.1f)).Rotate("tail3", Swing(0, 1, 1, 12, -10, -0.2f));
  a.Rotate("head", Swing(0, 1, 1, 3));
  a.Rotate("ear_l", Hold(10)).Rotate("ear_r", Hold(-10));
  // The vector type is spelled out because Join cannot deduce it from bare braces. Blink is told
  // to return to the wide eyes, as it would otherwise open to the ordinary ones.
  a.Show("eyes", Join(std::vector<Pic>{{0, "eyes/wide"}}, Blink(0.6f, "eyes/wide")));
  a.Show("mouth", {{0, "mouth/open"}});
  return a;
}

// Landing from the lift pose: arms come down, the tail swings back, the body squashes.
void Landing(Anim& a) {
  // Holds the tracks that both landing clips share. The last key is at 0.5 seconds, which fits
  // inside the shorter clip of 0.6.
  a.Rotate("arm_l", {{0, -100, Ease::Out}, {0.35f, 8}, {0.5f, 0}});
  a.Rotate("arm_r", {{0, 100, Ease::Out}, {0.35f, -8}, {0.5f, 0}});
  a.Rotate("tail2", {{0, -15}, {0.4f, 0}});
  a.Show("eyes", {{0, "eyes/wide"}, {0.18f, "eyes/blink"}, {0.3f, "eyes/open"}});
  a.Show("mouth", {{0, "mouth/open"}, {0.25f, "mouth/smile"}});
}

Anim LiftToIdle() {
  Anim a("lift_to_idle", 0.6f);
  Landing(a);
  a.Rotate("tail1", {{0, -95, Ease::Out}, {0.4f, 5}, {0.6f, 0}});
  a.Rotate("leg_l", {{0, -4}, {0.2f, 0}}).Rotate("leg_r", {{0, 4}, {0.2f, 0}});
  // The hips are lowest at 0.18 seconds, the same moment as the blink in Landing and the squash of
  // legs and body below. Move one of these times and the impact falls apart.
  a.Move("hips", {{0, 0, 6, Ease::In}, {0.18f, 0, -6, Ease::Out}, {0.4f, 0, 0}});
  for (const char* leg : {"leg_l", "leg_r"}) a.Scale(leg, {{0, 1, 1.05f, Ease::In}, {0.18f, 1.05f, 0.91f, Ease::Out}, {0.4f, 1, 1}});
  a.Scale("body", {{0, 0.96f, 1.07f, Ease::In}, {0.18f, 1.08f, 0.9f, Ease::Out}, {0.4f, 0.98f, 1.02f}, {0.6f, 1, 1}});
  return a;
}

Anim LiftToToilet() {
  // Lands sitting down, as "pooping" begins.
  Anim a("lift_to_toilet", 0.7f);
  Landing(a);
  // The tail stops at -40, the angle that Pooping holds, so the next clip takes over without a
  // jump.
  a.Rotate("tail1", {{0, -95, Ease::Out}, {0.5f, -40}});
  // The hips sink past the seat to -28, bounce to -20 and settle at -22. Unlike the standing
  // landing, they do not return to 0.
  a.Move("hips", {{0, 0, 6, Ease::In}, {0.35f, 0, -28, Ease::Out}, {0.5f, 0, -20}, {0.7f, 0, -22}});
  for (const char* leg : {"leg_l", "leg_r"}) a.Scale(leg, {{0, 1, 1.05f, Ease::In}, {0.35f, 1.08f, 0.6f, Ease::Out}, {0.5f, 1.06f, 0.7f}, {0.7f, 1.06f, 0.68f}});
  a.Rotate("leg_l", {{0, -4}, {0.35f, -10}}).Rotate("leg_r", {{0, 4}, {0.35f, 10}});
  a.Scale("body", {{0, 0.96f, 1.07f, Ease::In}, {0.35f, 1.07f, 0.92f, Ease::Out}, {0.55f, 0.99f, 1.01f}, {0.7f, 1, 1}});
  return a;
}

Anim Pooping() {
  // Straining with grunts, a relieved sigh with the eyes shut, then a paw up to flush.
  Anim a("pooping", 3);
  SitPose(a);
  // The tail tip trembles over the same span and at the same step as the body below, so the strain
  // reads as one effort.
  a.Rotate("tail1", Hold(-40)).Rotate("tail3", Shiver(0.3f, 1.4f, 0.08f, 5));
  a.Show("eyes", {{0, "eyes/squint"}, {1.6f, "eyes/blink"}, {2.2f, "eyes/happy"}, {2.95f, "eyes/open"}});
  a.Show("mouth", {{0, "mouth/chew"}, {0.3f, "mouth/open"}, {0.7f, "mouth/chew"}, {1, "mouth/open"}, {1.3f, "mouth/chew"},
                   {1.6f, "mouth/o"}, {2.4f, "mouth/wide"}, {2.95f, "mouth/smile"}});
  // The cues go with the pictures: the start of the straining, the round mouth with closed eyes at
  // 1.6, and 2.4, just after the paw reaches its highest angle at 2.35.
  a.Event(0.3f, "pooping_hamom").Event(1.6f, "pooping_nhammat").Event(2.4f, "sound_xanuoc");
  a.Rotate("body", Shiver(0.3f, 1.4f, 0.08f, 1.5f));
  // The red face is put on and taken off while its colour is fully clear, at 0.3 and 1.5 seconds,
  // so it fades instead of popping.
  a.Show("face_tint", {{0.3f, "face_red"}, {1.5f, ""}});
  a.Color("face_tint", {{0.3f, "#ffffff00"}, {0.6f, "#ffffffaa"}, {1.2f, "#ffffffaa"}, {1.5f, "#ffffff00"}});
  a.Show("sweat", {{0.5f, "sweat"}, {1.6f, ""}});
  a.Rotate("arm_l", Hold(15));
  a.Rotate("arm_r", {{0, -15}, {2.1f, -15, Ease::Out}, {2.35f, 120}, {2.5f, 100}, {2.75f, -15}});
  a.Scale("body", {{1.5f, 1, 1}, {1.7f, 1.04f, 0.95f}, {2, 1, 1}});
  a.Rotate("ear_l", {{1.6f, 0}, {1.8f, 12}, {2.4f, 0}}).Rotate("ear_r", {{1.6f, 0}, {1.8f, -12}, {2.4f, 0}});
  Emote(a, "emote/sparkle", 2.4f, 2.95f);
  return a;
}

}  // namespace

// The sick walk takes 1.2 seconds a stride instead of 0.8 and lifts the feet 8 instead of 14.
std::vector<Anim> ActionAnimations() {
  return {Walk("walk", 0.8f, 14, false), Walk("walk_sick", 1.2f, 8, true), Lift(), LiftToIdle(), LiftToToilet(), Pooping()};
}

}  // namespace catgen
