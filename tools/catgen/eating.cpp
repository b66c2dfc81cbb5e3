// Eating, what follows a meal, and the chilli.
#include "catgen.h"

namespace catgen {
namespace {

// Builds six clips for eating, the time after a meal and the chilli, each an Anim of fixed length
// filled through the motion helpers and returned by value. Key calls add to a track and sorting
// waits until the JSON is written, so one track can be put together from several calls in any
// order, as the eyes in FoodTiredIdle and the body and arms in Spicy are. EatingAnimations gathers
// the finished clips.
Anim EatHappy() {
  // Holding the food in both paws, munching fast with happy eyes.
  Anim a("eat_happy", 2);
  a.Show("mouth", Alternate(0, 1.6f, 0.2f, "mouth/open", "mouth/chew", "mouth/smile"));
  a.Show("eyes", {{0, "eyes/happy"}, {1.8f, "eyes/open"}});
  // Four bobs in 1.6 seconds make 0.4 for each, the length of one open and one chewing picture, so
  // head and jaw keep time. Change the chewing step and this count has to follow.
  a.Move("head", SwingY(0, 1.6f, 4, 3));
  a.Rotate("head", Swing(0, 2, 1, 3));
  a.Rotate("arm_l", Reach(0, 0.2f, 1.5f, 1.8f, 75)).Rotate("arm_r", Reach(0, 0.2f, 1.5f, 1.8f, -75));
  a.Rotate("tail1", Swing(0, 2, 2, 12, 8));
  Emote(a, "emote/heart", 1.3f, 1.95f);
  return a;
}

Anim EatSad() {
  // Slow, reluctant chewing, ears down.
  Anim a("eat_sad", 2);
  // Five pictures at 0.35 seconds each fill the time to 1.75, ending on an open mouth before the
  // sad one.
  a.Show("mouth", Alternate(0, 1.75f, 0.35f, "mouth/open", "mouth/chew", "mouth/sad"));
  a.Show("eyes", {{0, "eyes/sad"}});
  // A single key holds for the whole clip, so the ears, like the tail below, are still down when
  // it ends.
  a.Rotate("ear_l", Hold(25)).Rotate("ear_r", Hold(-25));
  a.Move("head", SwingY(0, 2, 3, 2, -6));
  a.Rotate("arm_l", Reach(0, 0.3f, 1.5f, 1.9f, 70));
  a.Rotate("tail1", Hold(-60));
  return a;
}

Anim EatFull() {
  // Already full: a few slow chews, a round tummy patted, and a satisfied puff of air.
  Anim a("eat_full2", 2);
  a.Show("mouth", {{0, "mouth/chew"}, {0.3f, "mouth/open"}, {0.55f, "mouth/chew"}, {0.8f, "mouth/open"}, {1.05f, "mouth/chew"},
                   {1.2f, "mouth/o"}, {1.6f, "mouth/smile"}});
  // Fires at the moment of the puff: the round mouth, the closed eyes and the widest tummy, 1.1,
  // all fall on 1.2 seconds.
  a.Event(1.2f, "popup/turnon_popup_eatfull");
  a.Show("eyes", {{0, "eyes/half"}, {1.2f, "eyes/blink"}, {1.6f, "eyes/happy"}, {1.95f, "eyes/open"}});
  a.Scale("body", {{0, 1, 1}, {1, 1.07f, 0.98f}, {1.2f, 1.1f, 0.96f}, {1.6f, 1.06f, 0.98f}, {2, 1, 1}});
  // Swapping between 40 and 28 every 0.15 seconds is the patting paw.
  a.Rotate("arm_l", {{0, 0}, {0.9f, 40}, {1.05f, 28}, {1.2f, 40}, {1.35f, 28}, {1.5f, 40}, {2, 0}});
  a.Rotate("arm_r", {{0, 0}, {0.9f, -30}, {1.7f, -30}, {2, 0}});
  a.Scale("head", {{1.1f, 1, 1}, {1.2f, 1.06f, 0.98f}, {1.4f, 1, 1}});
  a.Move("head", {{1.1f, 0, 0}, {1.25f, 0, 5}, {1.5f, 0, 0}});
  return a;
}

Anim FoodHappyIdle() {
  // Full and happy: patting the tummy, swaying, little hearts.
  Anim a("food_happy_idle", 2);
  a.Show("eyes", {{0, "eyes/happy"}, {1.9f, "eyes/open"}});
  a.Show("mouth", {{0, "mouth/wide"}, {1.9f, "mouth/smile"}});
  a.Rotate("arm_l", {{0, 0}, {0.3f, 40}, {0.5f, 28}, {0.7f, 40}, {0.9f, 28}, {1.1f, 40}, {1.7f, 0}});
  a.Rotate("body", Swing(0, 2, 1, 3));
  a.Scale("body", Breath(0, 2, 1, 0.03f));
  a.Rotate("tail1", Swing(0, 2, 2, 14, 10)).Rotate("tail3", Swing(0, 2, 2, 18, 0, -0.15f));
  // The single hop starts only at 1.2 seconds, so a key at 0 is joined in front to pin the hips to
  // their rest place until then.
  a.Move("hips", Join(std::vector<Two>{{0, 0, 0}}, Hops(1.2f, 1.8f, 1, 8)));
  Emote(a, "emote/heart", 0.3f, 1.8f);
  return a;
}

Anim FoodTiredIdle() {
  // Full but sleepy: heavy eyes and a small yawn.
  Anim a("food_tired_idle", 2);
  a.Show("eyes", {{0, "eyes/half"}});
  // The yawn is told to go back to half-shut eyes, so they stay heavy until the next call opens
  // them at 1.9.
  Yawn(a, 0.9f, 1.5f, 20, "eyes/half");
  a.Show("eyes", {{1.9f, "eyes/open"}});
  a.Rotate("head", Swing(0, 2, 1, 3, -3));
  a.Rotate("ear_l", Reach(0, 0.3f, 1.7f, 2, 15)).Rotate("ear_r", Reach(0, 0.3f, 1.7f, 2, -15));
  a.Rotate("tail1", Reach(0, 0.4f, 1.6f, 2, -40));
  return a;
}

Anim Spicy() {
  // Hot! Flames from the mouth, a red face, hopping and flapping, tail puffed up.
  Anim a("spicy", 2.5f);
  a.Event(0.3f, "fire");
  a.Show("eyes", {{0, "eyes/wide"}, {0.3f, "eyes/squint"}, {0.7f, "eyes/wide"}, {1, "eyes/squint"}, {1.4f, "eyes/wide"}, {1.8f, "eyes/squint"}, {2.3f, "eyes/open"}});
  a.Show("mouth", {{0, "mouth/open"}, {2.3f, "mouth/smile"}});
  // The flame shows from 0.3 to 1.9 seconds, the same span as the hops, its own flicker and the
  // flapping arms. The scale below starts and ends it at 0.3 of its size, so it bursts out and
  // dies down.
  a.Show("mouth_prop", {{0.3f, "flame"}, {1.9f, ""}});
  a.Scale("flame", {{0.3f, 0.3f, 0.3f, Ease::Out}, {0.45f, 1.15f, 1.15f}, {0.6f, 0.95f, 0.95f}, {0.75f, 1.15f, 1.1f}, {0.9f, 0.95f, 1},
                    {1.05f, 1.15f, 1.1f}, {1.2f, 0.95f, 1}, {1.35f, 1.15f, 1.1f}, {1.5f, 0.95f, 1}, {1.65f, 1.1f, 1.05f}, {1.9f, 0.3f, 0.3f}});
  a.Rotate("flame", Shiver(0.3f, 1.9f, 0.07f, 6));
  a.Show("face_tint", {{0.15f, "face_red"}, {2.3f, ""}});
  a.Color("face_tint", {{0.15f, "#ffffff00"}, {0.4f, "#ffffffff"}, {2, "#ffffffff"}, {2.3f, "#ffffff00"}});
  for (const char* ear : {"ear_l", "ear_r"}) a.Color(ear, {{0.2f, "#ffffff"}, {0.5f, "#ffb8a8"}, {2, "#ffb8a8"}, {2.3f, "#ffffff"}});
  a.Move("hips", Hops(0.3f, 1.9f, 4, 28));
  // Times and hop count must match the line above, or the squash no longer falls on the landings
  // at 0.7, 1.1, 1.5 and 1.9.
  a.Scale("body", HopSquash(0.3f, 1.9f, 4, 0.06f));
  // HopSquash leaves the body at 1.06 by 0.94, and this later key brings it back to rest.
  a.Scale("body", {{2.2f, 1, 1}});
  // The joined keys lift the arm from 0 to -70 before the flapping and lower it again by 2.2. They
  // are out of time order here, which the later sort puts right.
  a.Rotate("arm_l", Join(Shiver(0.3f, 1.9f, 0.12f, 25, -70), {{0, 0}, {2.2f, 0}}));
  // The negative swing mirrors the left arm: the first flap takes that one to -45 and this one to
  // 45.
  a.Rotate("arm_r", Join(Shiver(0.3f, 1.9f, 0.12f, -25, 70), {{0, 0}, {2.2f, 0}}));
  a.Rotate("ear_l", Reach(0, 0.2f, 1.9f, 2.2f, -8)).Rotate("ear_r", Reach(0, 0.2f, 1.9f, 2.2f, 8));
  // The last two arguments give the rest scale of 1, and only the tail's y is puffed up to 1.4.
  a.Scale("tail1", Reach2(0, 0.2f, 1.9f, 2.3f, 1, 1.4f, 1, 1));
  a.Rotate("tail1", Reach(0, 0.2f, 1.9f, 2.3f, 30));
  a.Show("sweat", {{0.4f, "sweat"}, {2.2f, ""}});
  return a;
}

}  // namespace

std::vector<Anim> EatingAnimations() { return {EatHappy(), EatSad(), EatFull(), FoodHappyIdle(), FoodTiredIdle(), Spicy()}; }

}  // namespace catgen
