// The jumping game: a spring from one step up to the next, and a tumble off the tower.
#include "catgen.h"

namespace catgen {
namespace {

// Crouch, spring up with the paws high and the legs tucked, land with a squash and settle. The
// game moves the cat along its arc over 0.2 s and queues the happy bounce from then on, whose
// first hop squashes on the step; played alone, the jump lands and settles by itself.
Anim Jump() {
  Anim a("jump", 0.4f);
  a.Move("hips", {{0, 0, 0, Ease::Out}, {0.04f, 0, -12, Ease::Out}, {0.12f, 0, 18, Ease::InOut}, {0.19f, 0, 6, Ease::In},
                  {0.23f, 0, -8, Ease::Out}, {0.4f, 0, 0}});
  for (const char* leg : {"leg_l", "leg_r"})
    a.Scale(leg, {{0, 1, 1}, {0.04f, 1.06f, 0.84f}, {0.1f, 0.96f, 1.1f}, {0.15f, 1.04f, 0.82f}, {0.23f, 1.06f, 0.88f}, {0.4f, 1, 1}});
  a.Rotate("leg_l", {{0, 0}, {0.1f, -6}, {0.15f, -14}, {0.22f, 0}});
  a.Rotate("leg_r", {{0, 0}, {0.1f, 6}, {0.15f, 14}, {0.22f, 0}});
  a.Scale("body", {{0, 1, 1}, {0.04f, 1.07f, 0.91f}, {0.12f, 0.94f, 1.09f}, {0.2f, 1, 1}, {0.23f, 1.07f, 0.92f}, {0.4f, 1, 1}});
  a.Rotate("arm_l", {{0, 0, Ease::Out}, {0.1f, -118}, {0.18f, -100, Ease::Out}, {0.34f, 0}});
  a.Rotate("arm_r", {{0, 0, Ease::Out}, {0.1f, 118}, {0.18f, 100, Ease::Out}, {0.34f, 0}});
  a.Rotate("tail1", {{0, 0}, {0.08f, -30}, {0.2f, 18}, {0.4f, 0}});
  a.Rotate("tail2", {{0, 0}, {0.1f, 14}, {0.22f, -8}, {0.4f, 0}});
  a.Rotate("ear_l", {{0, 0}, {0.1f, 14}, {0.22f, 0}}).Rotate("ear_r", {{0, 0}, {0.1f, -14}, {0.22f, 0}});
  a.Rotate("head", {{0, 0}, {0.08f, 4}, {0.2f, -2}, {0.4f, 0}});
  a.Show("eyes", {{0, "eyes/wide"}, {0.2f, "eyes/happy"}});
  a.Show("mouth", {{0, "mouth/open"}, {0.1f, "mouth/wide"}});
  return a;
}

// Missing the step: paws and legs flail, eyes wide and mouth round, a sweat drop, the body
// spinning a little; the last pose is held until the game moves on.
Anim Fall() {
  Anim a("fall", 0.5f);
  a.Rotate("arm_l", Swing(0, 0.5f, 3, 40, -120));
  a.Rotate("arm_r", Swing(0, 0.5f, 3, 40, 120, 0.5f));
  a.Rotate("leg_l", Swing(0, 0.5f, 3, 18, -10));
  a.Rotate("leg_r", Swing(0, 0.5f, 3, 18, 10, 0.5f));
  a.Scale("leg_l", Hold2(1, 1.06f)).Scale("leg_r", Hold2(1, 1.06f));
  a.Rotate("body", {{0, 0}, {0.15f, -6}, {0.3f, 5}, {0.45f, -3}, {0.5f, 0}});
  a.Scale("body", Hold2(0.96f, 1.06f));
  a.Rotate("head", Shiver(0, 0.5f, 0.06f, 4));
  a.Rotate("tail1", Swing(0, 0.5f, 2, 10, -95)).Rotate("tail2", Swing(0, 0.5f, 2, 12, -15, -0.1f));
  a.Rotate("tail3", Swing(0, 0.5f, 2, 14, -10, -0.2f));
  a.Rotate("ear_l", Hold(-18)).Rotate("ear_r", Hold(18));
  a.Show("eyes", {{0, "eyes/wide"}});
  a.Show("mouth", {{0, "mouth/o"}});
  a.Show("sweat", {{0, "sweat"}});
  return a;
}

}  // namespace

std::vector<Anim> JumpAnimations() { return {Jump(), Fall()}; }

}  // namespace catgen
