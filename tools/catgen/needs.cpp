// Thinking of a need (the bubble icon itself is drawn by the game above the "bubble" bone),
// refusing angrily, and getting sleepy. All are played once; the game waits for their end.
#include "catgen.h"

namespace catgen {
namespace {

constexpr float kThink = 3;  // seconds a thought shows

// The head turns up towards the bubble while the dots rise to it.
void Thinking(Anim& a) {
  ThinkDots(a, 0.1f, kThink - 0.15f);
  a.Rotate("head", Reach(0, 0.35f, kThink - 0.4f, kThink, -6));
}

Anim ThoughtSick() {
  Anim a("thought_bubble_sick", kThink);
  Thinking(a);
  SickLook(a);
  a.Show("eyes", {{0, "eyes/sick"}});
  a.Show("mouth", {{0, "mouth/wavy"}});
  a.Show("sweat", {{0.3f, "sweat"}});
  a.Rotate("arm_l", Reach(0, 0.3f, kThink - 0.3f, kThink, 30)).Rotate("arm_r", Reach(0, 0.3f, kThink - 0.3f, kThink, -30));
  a.Rotate("body", Shiver(0.3f, kThink - 0.3f, 0.1f, 1.5f));
  a.Rotate("ear_l", Reach(0, 0.3f, kThink - 0.3f, kThink, 28)).Rotate("ear_r", Reach(0, 0.3f, kThink - 0.3f, kThink, -28));
  a.Rotate("tail1", Reach(0, 0.4f, kThink - 0.4f, kThink, -50));
  return a;
}

Anim ThoughtToilet() {
  // Knees pressed together, hopping from foot to foot, a worried sweat drop.
  Anim a("thought_bubble_toilet", kThink);
  Thinking(a);
  a.Show("eyes", {{0, "eyes/wide"}, {1.4f, "eyes/think"}, {2.2f, "eyes/wide"}, {kThink - 0.1f, "eyes/open"}});
  a.Show("mouth", {{0, "mouth/wavy"}, {kThink - 0.1f, "mouth/smile"}});
  a.Show("sweat", {{0.2f, "sweat"}});
  a.Rotate("leg_l", Join(Shiver(0.2f, kThink - 0.3f, 0.15f, 4, 9), {{0, 0}, {kThink, 0}}));
  a.Rotate("leg_r", Join(Shiver(0.2f, kThink - 0.3f, 0.15f, -4, -9), {{0, 0}, {kThink, 0}}));
  a.Move("hips", Join(SwingY(0.2f, kThink - 0.3f, 8, 3, 2), {{0, 0, 0}, {kThink, 0, 0}}));
  a.Rotate("arm_l", Reach(0, 0.25f, kThink - 0.3f, kThink, 22)).Rotate("arm_r", Reach(0, 0.25f, kThink - 0.3f, kThink, -22));
  a.Rotate("tail1", Join(Shiver(0.2f, kThink - 0.3f, 0.12f, 6, 15), {{0, 0}, {kThink, 0}}));
  return a;
}

Anim ThoughtHungry() {
  // Rubbing the tummy and licking its lips.
  Anim a("thought_bubble_hungry", kThink);
  Thinking(a);
  a.Show("eyes", {{0, "eyes/think"}, {kThink - 0.1f, "eyes/open"}});
  a.Show("mouth", {{0.8f, "mouth/open"}, {1.1f, "mouth/smile"}, {1.8f, "mouth/open"}, {2.1f, "mouth/smile"}});
  a.Rotate("arm_l", Join(Swing(0.3f, kThink - 0.3f, 4, 12, 48), {{0, 0}, {kThink, 0}}));
  a.Scale("body", {{1.3f, 1, 1}, {1.4f, 1.04f, 0.97f}, {1.5f, 0.98f, 1.02f}, {1.6f, 1.03f, 0.98f}, {1.75f, 1, 1}});
  a.Rotate("tail1", Swing(0, kThink, 2, 8));
  return a;
}

Anim ThoughtBath() {
  // Scratching an itchy head; little stink lines say it needs a wash.
  Anim a("thought_bubble_bath", kThink);
  Thinking(a);
  a.Show("eyes", {{0, "eyes/squint"}, {kThink - 0.1f, "eyes/open"}});
  a.Show("mouth", {{0, "mouth/wavy"}, {kThink - 0.1f, "mouth/smile"}});
  a.Rotate("arm_r", Join(Shiver(0.4f, 2.4f, 0.09f, 10, 112), {{0, 0, Ease::Out}, {2.8f, 0}}));
  a.Rotate("ear_r", Join(Shiver(0.4f, 2.4f, 0.09f, -6, -8), {{0, 0}, {2.8f, 0}}));
  a.Rotate("leg_l", Shiver(1.2f, 2.2f, 0.1f, -4));
  Emote(a, "emote/stink", 0.3f, kThink - 0.3f);
  a.Move("emote", SwingY(0.5f, kThink - 0.45f, 2, 4));
  return a;
}

Anim ThoughtSleep() {
  // Heavy eyes, a yawn, then the head nodding off and jerking awake.
  Anim a("thought_bubble_sleep", kThink);
  Thinking(a);
  a.Show("eyes", {{0, "eyes/half"}});
  Yawn(a, 0.7f, 1.6f, 40, "eyes/half");
  a.Move("head", {{0, 0, 0}, {1.7f, 0, 0, Ease::In}, {2.4f, 0, -11, Ease::Out}, {2.55f, 0, 0}});
  a.Show("eyes", {{2.6f, "eyes/wide"}, {2.8f, "eyes/half"}, {kThink - 0.1f, "eyes/open"}});
  a.Rotate("ear_l", Reach(0, 0.3f, kThink - 0.3f, kThink, 15)).Rotate("ear_r", Reach(0, 0.3f, kThink - 0.3f, kThink, -15));
  a.Rotate("tail1", Reach(0, 0.5f, kThink - 0.5f, kThink, -20));
  return a;
}

Anim ThoughtPlay() {
  // Bouncing on its toes, tail swishing, looking up at the idea of a game.
  Anim a("thought_bubble_play", kThink);
  Thinking(a);
  a.Show("eyes", {{0, "eyes/think"}, {kThink - 0.1f, "eyes/open"}});
  a.Show("mouth", {{0, "mouth/wide"}, {kThink - 0.1f, "mouth/smile"}});
  a.Move("hips", Hops(0.2f, kThink - 0.2f, 4, 9));
  a.Rotate("arm_l", Join(Swing(0.2f, kThink - 0.2f, 4, 15, -20), {{0, 0}, {kThink, 0}}));
  a.Rotate("arm_r", Join(Swing(0.2f, kThink - 0.2f, 4, 15, 20), {{0, 0}, {kThink, 0}}));
  a.Rotate("tail1", Swing(0, kThink, 4, 22, 10));
  a.Rotate("tail3", Swing(0, kThink, 4, 26, 0, -0.15f));
  return a;
}

Anim AngryWith(const std::string& name, const std::string& extra) {
  Anim a(name, 2);
  Angry(a, 2);
  if (extra == "sick") {
    SickLook(a);
    a.Show("sweat", {{0.2f, "sweat"}});
  } else {
    a.Show("face_tint", {{0, "face_red"}});
    a.Color("face_tint", {{0, "#ffffff00"}, {0.3f, "#ffffffcc"}, {1.7f, "#ffffffcc"}, {2, "#ffffff00"}});
  }
  if (extra == "toilet") a.Show("sweat", {{0.2f, "sweat"}});
  if (extra == "sleep") {
    // Too tired to be properly cross: the eyes droop and it yawns in the middle of the fuss.
    a.Show("eyes", {{0.9f, "eyes/half"}, {1.2f, "eyes/blink"}, {1.55f, "eyes/angry"}});
    a.Show("mouth", {{1.2f, "mouth/yawn"}, {1.55f, "mouth/angry"}});
  }
  return a;
}

Anim ToSleep(bool happy) {
  // From the current mood into a sleepy yawn, ending on heavy eyes.
  Anim a(happy ? "idle_happy_to_sleep" : "idle_angry_to_sleep", 2);
  if (happy) {
    a.Show("eyes", {{0, "eyes/happy"}, {0.5f, "eyes/half"}});
    a.Show("mouth", {{0, "mouth/wide"}, {0.5f, "mouth/smile"}});
    a.Rotate("head", Swing(0, 0.8f, 1, 4));
  } else {
    a.Show("eyes", {{0, "eyes/angry"}, {0.5f, "eyes/half"}});
    a.Show("mouth", {{0, "mouth/angry"}, {0.5f, "mouth/sad"}});
    a.Rotate("ear_l", {{0, 35}, {1.6f, 35}, {2, 15}}).Rotate("ear_r", {{0, -35}, {1.6f, -35}, {2, -15}});
  }
  Yawn(a, 0.8f, 1.5f, happy ? 60 : 35, "eyes/half");
  a.Show("mouth", {{1.5f, happy ? "mouth/smile" : "mouth/sad"}});
  a.Move("head", {{1.4f, 0, 0}, {2, 0, -6}});
  if (happy) a.Rotate("ear_l", {{0.5f, 0}, {2, 15}}).Rotate("ear_r", {{0.5f, 0}, {2, -15}});
  a.Rotate("tail1", {{0, 0}, {2, -30}});
  return a;
}

}  // namespace

std::vector<Anim> NeedAnimations() {
  return {ThoughtSick(), ThoughtToilet(), ThoughtHungry(), ThoughtBath(), ThoughtSleep(), ThoughtPlay(),
          ToSleep(true), ToSleep(false), AngryWith("angry_sick", "sick"), AngryWith("angry_toilet", "toilet"),
          AngryWith("angry_sleep", "sleep")};
}

}  // namespace catgen
