#pragma once
// dentistgen writes the dentist game's skeletons: the patient's open mouth, the germ and the
// three tools that animate (the U-brush, the gun and the x-ray). As for the cat, each skeleton's
// pictures are drawn in one shared space (skeleton units, SVG y down), so each picture's viewBox
// says where it sits; the rigs below name the bones, the slots and their pictures, and the
// animations are a few keys each.
#include <string>
#include <utility>
#include <vector>

#include "platform/base/json.h"

namespace dentistgen {

struct Box {
  float x0, y0, x1, y1;  // skeleton space, y up
};

struct BoneDef {
  BoneDef(std::string n, std::string p, float bx = 0, float by = 0) : name(std::move(n)), parent(std::move(p)), x(bx), y(by) {}
  // A point on a picture: the bone sits at the centre of the picture (path under assets/).
  BoneDef(std::string n, std::string p, std::string picture) : name(std::move(n)), parent(std::move(p)), at(std::move(picture)) {}
  std::string name, parent;  // parent empty for the root
  float x = 0, y = 0;        // where the joint sits in the drawing, y up
  std::string at;
};

struct Picture {
  std::string name;   // attachment name
  std::string image;  // path under assets/ of its SVG
};

struct SlotDef {
  std::string name, bone, setup;  // setup "" starts empty
  std::vector<Picture> pictures;  // default-skin pictures
};

struct SkinDef {
  std::string name;
  std::vector<std::pair<std::string, Picture>> pictures;  // slot, picture
};

struct Rig {
  std::string name;
  std::vector<BoneDef> bones;
  std::vector<SlotDef> slots;
  std::vector<SkinDef> skins;
  engine::Json animations = engine::Json::object();
};

// Keys of one animation, written as the skeleton format has them.
class Anim {
 public:
  explicit Anim(float duration);
  // (time, value) pairs, eased in and out between keys.
  Anim& Rotate(const std::string& bone, const std::vector<std::pair<float, float>>& keys);
  Anim& Move(const std::string& bone, const std::vector<std::vector<float>>& keys);  // {t, x, y}
  Anim& Scale(const std::string& bone, const std::vector<std::vector<float>>& keys);  // {t, x, y}
  Anim& Show(const std::string& slot, const std::vector<std::pair<float, std::string>>& keys);  // "" hides
  Anim& Alpha(const std::string& slot, const std::vector<std::pair<float, float>>& keys);
  const engine::Json& Data() const { return json_; }

 private:
  engine::Json json_ = engine::Json::object();
};

Rig PatientRig();
Rig VirusRig();
Rig UBrushRig();
Rig GunRig();
Rig XrayRig();

// Builds the skeleton file from the pictures under assetDir; false with `error` on a missing or
// unreadable picture.
bool Build(const Rig& rig, const std::string& assetDir, engine::Json& out, std::string& error);

}  // namespace dentistgen
