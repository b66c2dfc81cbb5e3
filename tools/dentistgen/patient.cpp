// The patient: the cat's face in the chair, its mouth wide open. Food bit k and plaque spot k
// ride on bones of their own at their pictures' centres, the bad tooth on "r15"; the game fills
// those slots, so no animation keys them.
#include <string>

#include "dentistgen.h"

namespace dentistgen {

namespace {

const std::string kArt = "art/hospital/patient/";

// The one name serves as both attachment name and path: "eyes/blink" shows
// art/hospital/patient/eyes/blink.svg. Setup names and Show keys have to use this same form,
// folder included.
Picture Pic(const std::string& name) { return {name, kArt + name + ".svg"}; }

}  // namespace

Rig PatientRig() {
  Rig r;
  r.name = "patient";
  // These are places in the drawing, not offsets; Build subtracts the parent's. The bib hangs from
  // the root, so turning or moving the head leaves it still.
  r.bones = {{"root", ""}, {"head", "root"}, {"ear_l", "head", -330, 430}, {"ear_r", "head", 330, 430},
             {"eyes", "head", 0, 410},        {"sweat", "head", 340, 520},     {"mouth", "head", 0, -20},
             {"sparkles", "head", 0, 0},      {"bib", "root", 0, -330}};
  // The third argument is a picture path here, which picks the other BoneDef constructor: x and y
  // stay 0 until Build reads the picture's centre.
  for (int k = 1; k <= 12; ++k) r.bones.push_back({"ban_" + std::to_string(k), "head", kArt + "ban_" + std::to_string(k) + ".svg"});
  for (int k = 1; k <= 13; ++k)
    r.bones.push_back({"mangbam" + std::to_string(k), "head", kArt + "mangbam/mangbam_" + std::to_string(k) + ".svg"});
  // The bone takes its place from the bad tooth's picture alone. The other pictures of that slot
  // are measured from this point, each keeping its own place in the drawing.
  r.bones.push_back({"r15", "head", kArt + "rang/rangsau.svg"});

  // Eleven pictures for one slot: the bad tooth, "rang/r15" and the nine numbered ones, of which
  // one can show at a time.
  std::vector<Picture> tooth = {Pic("rang/rangsau"), Pic("rang/r15")};
  for (int id = 1; id <= 9; ++id) tooth.push_back(Pic("rang/rang_" + std::to_string(id)));
  // Slots draw in list order, back to front. The tooth slot comes after both rows of teeth and
  // before the lower gum, so the gum overlaps it. The slot is called "rang/r15" but starts on the
  // attachment "rang/rangsau".
  r.slots = {{"ear_l", "ear_l", "ear_l", {Pic("ear_l")}},
             {"ear_r", "ear_r", "ear_r", {Pic("ear_r")}},
             {"head", "head", "head", {Pic("head")}},
             {"head_stripes", "head", "head_stripes", {Pic("head_stripes")}},
             {"cheek_stripes", "head", "cheek_stripes", {Pic("cheek_stripes")}},
             {"mouth_back", "head", "mouth_back", {Pic("mouth_back")}},
             {"tongue", "head", "tongue", {Pic("tongue")}},
             {"teeth_upper", "head", "teeth_upper", {Pic("teeth_upper")}},
             {"teeth_lower", "head", "teeth_lower", {Pic("teeth_lower")}},
             {"rang/r15", "r15", "rang/rangsau", tooth},
             {"gum_lower", "head", "gum_lower", {Pic("gum_lower")}}};
  // Bone and slot share a name while the attachment has its folder and an underscore: for k = 3,
  // "mangbam3" shows "mangbam/mangbam_3".
  for (int k = 1; k <= 13; ++k) {
    std::string n = std::to_string(k);
    r.slots.push_back({"mangbam" + n, "mangbam" + n, "mangbam/mangbam_" + n, {Pic("mangbam/mangbam_" + n)}});
  }
  // Here bone, slot and attachment all have the same name, such as "ban_3". Coming later in the
  // list, these draw over the mangbam slots.
  for (int k = 1; k <= 12; ++k) {
    std::string n = "ban_" + std::to_string(k);
    r.slots.push_back({n, n, n, {Pic(n)}});
  }
  // Kept apart so that it can be added after the numbered slots: the rim of the mouth, the nose
  // and the rest then cover them where they overlap. The paws ride on the bib's bone and move with
  // it. The sparkles start empty and are shown only by "rang_sach".
  std::vector<SlotDef> front = {
      {"mouth_rim", "head", "mouth_rim", {Pic("mouth_rim")}},
      {"nose", "head", "nose", {Pic("nose")}},
      {"cheeks", "head", "cheeks", {Pic("cheeks")}},
      {"whiskers", "head", "whiskers", {Pic("whiskers")}},
      {"eyes", "eyes", "eyes/worried", {Pic("eyes/worried"), Pic("eyes/blink"), Pic("eyes/happy"), Pic("eyes/star")}},
      {"sweat", "sweat", "sweat", {Pic("sweat")}},
      {"bib", "bib", "bib", {Pic("bib")}},
      {"paws", "bib", "paws", {Pic("paws")}},
      {"sparkles", "sparkles", "", {Pic("sparkles")}},
  };
  r.slots.insert(r.slots.end(), front.begin(), front.end());

  // A new game: nervous, a drop of sweat, a blink now and then.
  r.animations["rang_idle"] = Anim(2.4f)
                                  .Rotate("ear_l", {{0, 0}, {1.2f, 4}, {2.4f, 0}})
                                  .Rotate("ear_r", {{0, 0}, {1.2f, -4}, {2.4f, 0}})
                                  .Move("sweat", {{0, 0, 0}, {1.2f, 0, -14}, {2.4f, 0, 0}})
                                  .Show("eyes", {{0, "eyes/worried"}, {1.9f, "eyes/blink"}, {2.02f, "eyes/worried"}})
                                  .Data();
  // Clean teeth: relieved, happy eyes.
  r.animations["rang_sach2"] = Anim(2)
                                   .Rotate("ear_l", {{0, 0}, {1, 8}, {2, 0}})
                                   .Rotate("ear_r", {{0, 0}, {1, -8}, {2, 0}})
                                   .Move("eyes", {{0, 0, 0}, {1, 0, 6}, {2, 0, 0}})
                                   .Show("eyes", {{0, "eyes/happy"}})
                                   .Show("sweat", {{0, ""}})
                                   .Data();
  // A new tooth: starry eyes and sparkles.
  r.animations["rang_sach"] = Anim(1.6f)
                                  .Rotate("ear_l", {{0, 0}, {0.4f, 12}, {0.8f, 0}, {1.2f, 12}, {1.6f, 0}})
                                  .Rotate("ear_r", {{0, 0}, {0.4f, -12}, {0.8f, 0}, {1.2f, -12}, {1.6f, 0}})
                                  .Show("eyes", {{0, "eyes/star"}})
                                  .Show("sweat", {{0, ""}})
                                  .Show("sparkles", {{0, "sparkles"}})
                                  .Scale("sparkles", {{0, 0.92f, 0.92f}, {0.8f, 1.06f, 1.06f}, {1.6f, 0.92f, 0.92f}})
                                  .Alpha("sparkles", {{0, 0.5f}, {0.8f, 1}, {1.6f, 0.5f}})
                                  .Data();
  // In the animations above, each turning, moving, scaling or fading track ends on the value it
  // starts with, so a repeat joins without a jump. Keep the first and last keys equal when
  // changing one.
  return r;
}

}  // namespace dentistgen
