// Idle moods (looping) and the short happy reactions (played once).
#include "catgen.h"

namespace catgen {
namespace {

// A tail that waves from its base, each piece a little later than the one before.
void TailWave(Anim& a, float t0, float t1, float cycles, float amp, float lift = 0) {
  a.Rotate("tail1", Swing(t0, t1, cycles, amp, lift));
  a.Rotate("tail2", Swing(t0, t1, cycles, amp * 1.2f, 0, -0.08f));
  a.Rotate("tail3", Swing(t0, t1, cycles, amp * 1.4f, 0, -0.16f));
}

Anim IdleNormal() {
  Anim a("idle_normal", 3);
  a.Scale("body", Breath(0, 3, 2, 0.025f));
  a.Rotate("head", Swing(0, 3, 1, 2.5f));
  TailWave(a, 0, 3, 1, 8);
  a.Rotate("arm_l", Swing(0, 3, 1, 3)).Rotate("arm_r", Swing(0, 3, 1, -3));
  a.Rotate("ear_r", {{1.1f, 0}, {1.2f, -12}, {1.32f, 0}});
  a.Show("eyes", Blink(2.3f));
  return a;
}

Anim IdleHappy() {
  // Bouncing on the spot with a big smile, tail held high and waving.
  Anim a("idle_happy", 2);
  a.Move("hips", Hops(0, 2, 2, 12));
  a.Scale("body", HopSquash(0, 2, 2, 0.05f));
  TailWave(a, 0, 2, 2, 14, 12);
  a.Rotate("head", Swing(0, 2, 1, 5));
  a.Rotate("arm_l", Swing(0, 2, 2, 10)).Rotate("arm_r", Swing(0, 2, 2, -10));
  a.Rotate("ear_l", Swing(0, 2, 2, 4)).Rotate("ear_r", Swing(0, 2, 2, -4));
  a.Show("eyes", {{0, "eyes/open"}, {0.9f, "eyes/happy"}, {1.4f, "eyes/open"}});
  a.Show("mouth", {{0, "mouth/wide"}});
  return a;
}

Anim IdleSad() {
  // Slow and droopy: ears down, head low, tail on the floor, a tear now and then.
  Anim a("idle_sad", 3);
  a.Rotate("ear_l", Swing(0, 3, 1, 3, 38)).Rotate("ear_r", Swing(0, 3, 1, -3, -38));
  a.Move("head", Hold2(0, -8));
  a.Rotate("head", Swing(0, 3, 1, 2, -4));
  a.Rotate("tail1", Swing(0, 3, 1, 4, -70)).Rotate("tail2", Hold(-15)).Rotate("tail3", Hold(-10));
  a.Scale("body", Breath(0, 3, 1, 0.02f));
  a.Rotate("arm_l", Hold(8)).Rotate("arm_r", Hold(-8));
  a.Show("eyes", {{0, "eyes/sad"}});
  a.Show("mouth", {{0, "mouth/sad"}});
  a.Show("tear", {{0.8f, "tear"}, {2.6f, ""}});
  a.Color("tear", Join({{0, "#ffffff00"}}, FadeInOut(0.8f, 2.6f, 0.3f)));
  a.Move("tear", {{0.8f, 0, 0, Ease::In}, {2.6f, -4, -26}, {3, 0, 0}});
  return a;
}

Anim IdleSick() {
  // Green in the face, shivering, a thermometer in the mouth and a paw on the tummy.
  Anim a("idle_sick", 2);
  SickLook(a);
  a.Rotate("body", Shiver(0, 2, 0.1f, 1.2f));
  a.Move("head", Hold2(0, -6));
  a.Rotate("ear_l", Hold(25)).Rotate("ear_r", Hold(-25));
  a.Rotate("arm_l", Hold(25)).Rotate("arm_r", Hold(-25));
  a.Rotate("tail1", Swing(0, 2, 1, 3, -50));
  a.Show("eyes", {{0, "eyes/sick"}});
  a.Show("mouth", {{0, "mouth/wavy"}});
  a.Show("mouth_prop", {{0, "thermometer"}});
  a.Show("sweat", {{0, "sweat"}});
  a.Color("sweat", {{0, "#ffffff66"}, {1, "#ffffffff"}, {2, "#ffffff66"}});
  return a;
}

Anim IdleTired() {
  // Half-closed eyes, the head slowly nodding off, then a big yawn.
  Anim a("idle_tired", 4);
  a.Show("eyes", {{0, "eyes/half"}});
  Yawn(a, 2.4f, 3.3f, 40, "eyes/half");
  a.Move("head", {{0, 0, 0, Ease::In}, {1.5f, 0, -10, Ease::Out}, {1.7f, 0, 0}, {2.4f, 0, 0}, {2.7f, 0, 5}, {3.3f, 0, 5}, {3.7f, 0, 0}});
  a.Rotate("ear_l", Hold(15)).Rotate("ear_r", Hold(-15));
  a.Rotate("tail1", Swing(0, 4, 1, 5, -30));
  return a;
}

Anim IdleBath() {
  // Mouth wide open showing the teeth (for the toothbrush), eyes squeezed happily.
  Anim a("idle_bath", 2);
  a.Show("eyes", {{0, "eyes/happy"}});
  a.Show("mouth", {{0, "mouth/teeth"}});
  a.Rotate("head", Swing(0, 2, 2, 3));
  a.Scale("body", Breath(0, 2, 1, 0.02f));
  TailWave(a, 0, 2, 1, 8);
  return a;
}

Anim OpenMouthHappy() {
  // Eager for the food in front of it: leaning in, paws up, little hops.
  Anim a("open_mouth_happy", 1);
  a.Show("eyes", {{0, "eyes/wide"}});
  a.Show("mouth", {{0, "mouth/open"}});
  a.Rotate("head", Swing(0, 1, 1, 4, 4));
  a.Move("hips", Hops(0, 1, 2, 5));
  a.Rotate("arm_l", Swing(0, 1, 2, 6, -30)).Rotate("arm_r", Swing(0, 1, 2, -6, 30));
  TailWave(a, 0, 1, 2, 18, 10);
  return a;
}

Anim OpenMouthSad() {
  Anim a("open_mouth_sad", 1.5f);
  a.Show("eyes", {{0, "eyes/sad"}});
  a.Show("mouth", {{0, "mouth/open"}});
  a.Rotate("ear_l", Hold(25)).Rotate("ear_r", Hold(-25));
  a.Move("head", Hold2(0, -5));
  a.Rotate("head", Swing(0, 1.5f, 1, 2));
  a.Rotate("tail1", Swing(0, 1.5f, 1, 3, -50));
  return a;
}

Anim Relax() {
  // A long stretch up on tiptoe, then a contented sigh.
  Anim a("relax", 2);
  a.Rotate("arm_l", Reach(0, 0.4f, 1.1f, 1.5f, -108)).Rotate("arm_r", Reach(0, 0.4f, 1.1f, 1.5f, 108));
  a.Scale("body", {{0, 1, 1}, {0.4f, 0.96f, 1.08f}, {1.1f, 0.96f, 1.08f}, {1.5f, 1.03f, 0.97f}, {1.8f, 1, 1}});
  a.Show("eyes", {{0.3f, "eyes/happy"}, {1.8f, "eyes/open"}});
  a.Show("mouth", {{0.3f, "mouth/o"}, {1.2f, "mouth/smile"}});
  a.Rotate("ear_l", Reach(0.3f, 0.6f, 1.5f, 1.9f, 10)).Rotate("ear_r", Reach(0.3f, 0.6f, 1.5f, 1.9f, -10));
  TailWave(a, 0, 2, 1, 10);
  Emote(a, "emote/sparkle", 1.1f, 1.9f);
  return a;
}

Anim Giggle() {
  // Hugging its tummy, eyes squeezed shut, shaking with laughter.
  Anim a("giggle", 1.2f);
  a.Show("eyes", {{0, "eyes/squint"}, {1.1f, "eyes/open"}});
  a.Show("mouth", {{0, "mouth/wide"}, {1.1f, "mouth/smile"}});
  a.Rotate("arm_l", Reach(0, 0.2f, 0.9f, 1.15f, 38)).Rotate("arm_r", Reach(0, 0.2f, 0.9f, 1.15f, -38));
  a.Rotate("body", Shiver(0.1f, 1, 0.1f, 3));
  a.Move("hips", Hops(0.1f, 0.9f, 2, 6));
  TailWave(a, 0, 1.2f, 2, 12);
  Emote(a, "emote/note", 0.1f, 1.1f);
  return a;
}

Anim Greeting() {
  // A big wave with the right paw and a hop hello.
  Anim a("greeting", 2);
  a.Rotate("arm_r", {{0, 0, Ease::Out}, {0.3f, 105}, {0.5f, 85}, {0.7f, 118}, {0.9f, 85}, {1.1f, 118}, {1.3f, 85}, {1.5f, 105}, {1.85f, 0}});
  a.Show("eyes", {{0.2f, "eyes/happy"}, {1.6f, "eyes/open"}});
  a.Show("mouth", {{0.1f, "mouth/wide"}, {1.8f, "mouth/smile"}});
  a.Move("hips", Hops(0, 0.4f, 1, 14));
  a.Rotate("head", Reach(0, 0.4f, 1.5f, 1.9f, -6));
  TailWave(a, 0, 2, 2, 15, 8);
  Emote(a, "emote/heart", 0.4f, 1.7f);
  return a;
}

Anim Happy() {
  // Crouch, jump for joy with both paws up, land with a squash.
  Anim a("happy", 1.5f);
  a.Move("hips", {{0, 0, 0, Ease::Out}, {0.15f, 0, -10, Ease::Out}, {0.45f, 0, 70, Ease::In}, {0.75f, 0, 0, Ease::Out}, {0.85f, 0, -8}, {1.05f, 0, 0}});
  for (const char* leg : {"leg_l", "leg_r"})
    a.Scale(leg, {{0, 1, 1}, {0.15f, 1.06f, 0.85f}, {0.3f, 0.95f, 1.08f}, {0.75f, 1, 1}, {0.85f, 1.06f, 0.88f}, {1.05f, 1, 1}});
  a.Scale("body", {{0, 1, 1}, {0.15f, 1.06f, 0.92f}, {0.35f, 0.95f, 1.07f}, {0.75f, 1, 1}, {0.85f, 1.06f, 0.93f}, {1.05f, 1, 1}});
  a.Rotate("arm_l", Reach(0, 0.25f, 0.8f, 1.1f, -108)).Rotate("arm_r", Reach(0, 0.25f, 0.8f, 1.1f, 108));
  a.Rotate("tail1", Reach(0, 0.3f, 0.9f, 1.2f, 25));
  a.Show("eyes", {{0.15f, "eyes/happy"}, {1.4f, "eyes/open"}});
  a.Show("mouth", {{0.1f, "mouth/wide"}, {1.4f, "mouth/smile"}});
  Emote(a, "emote/sparkle", 0.35f, 1.4f);
  return a;
}

// The sleeping cat lies along the bed: its hips turned onto their side and moved down to the
// mattress, its head tilted back up towards the ceiling.
constexpr float kSleepTurn = 80;
constexpr float kSleepHead = -55;
constexpr float kSleepX = 85, kSleepY = -50;

Anim Sleep() {
  // Lying on its side with the head on the pillow to its left (the bed's headboard), the body
  // under the blanket, slow breathing, a Zzz drifting up and fading each breath.
  Anim a("sleep", 3);
  a.Move("hips", Hold2(kSleepX, kSleepY));
  a.Rotate("hips", Hold(kSleepTurn));
  // Legs drawn up under the blanket.
  a.Rotate("leg_l", Hold(25)).Rotate("leg_r", Hold(15));
  a.Scale("leg_l", Hold2(1.06f, 0.68f)).Scale("leg_r", Hold2(1.06f, 0.68f));
  a.Show("eyes", {{0, "eyes/blink"}});
  // The head turns back up off the pillow, so the face still reads the right way up.
  a.Rotate("head", Swing(0, 3, 1, 1.5f, kSleepHead));
  a.Scale("body", Breath(0, 3, 1, 0.04f));
  a.Rotate("arm_l", Hold(25)).Rotate("arm_r", Hold(10));
  a.Rotate("ear_l", Hold(10)).Rotate("ear_r", Hold(-10));
  // The tail lies along the back, behind the body.
  a.Rotate("tail1", Swing(0, 3, 1, 3, 70)).Rotate("tail2", Hold(-10)).Rotate("tail3", Hold(-10));
  a.Show("zzz", {{0, "zzz"}});
  // The Zzz stands upright whatever the head's tilt.
  a.Rotate("zzz", Hold(-kSleepTurn - kSleepHead));
  // The Zzz rises while visible and jumps back only once it has faded out.
  a.Move("zzz", {{0, 0, -10, Ease::Linear}, {2.9f, 14, 30, Ease::Linear}, {3, 0, -10}});
  a.Scale("zzz", {{0, 0.6f, 0.6f, Ease::Linear}, {2.9f, 1.1f, 1.1f, Ease::Linear}, {3, 0.6f, 0.6f}});
  a.Color("zzz", {{0, "#ffffff00"}, {0.6f, "#ffffffff"}, {2.2f, "#ffffffff"}, {2.9f, "#ffffff00"}, {3, "#ffffff00"}});
  return a;
}

}  // namespace

std::vector<Anim> MoodAnimations() {
  return {IdleNormal(), IdleHappy(), IdleSad(), IdleSick(), IdleTired(), IdleBath(), OpenMouthHappy(), OpenMouthSad(),
          Relax(), Giggle(), Greeting(), Happy(), Sleep()};
}

}  // namespace catgen
