// The cat's bones, slots and skins. Positions are where the joints sit in the shared drawing
// space with the cat standing (skeleton units, y up, feet on y = 0); the file stores them
// relative to the parent, and each picture is placed on its bone from its own viewBox.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "../common/skeleton_file.h"
#include "catgen.h"
#include "platform/base/math.h"

namespace catgen {
namespace fs = std::filesystem;
using engine::Json;

namespace {

struct BoneDef {
  const char* name;
  const char* parent;  // nullptr for the root
  float x, y;          // joint position in the drawing, y up
  float length = 0;
};

// The tail is a chain of three pieces through these points.
constexpr float kTail[4][2] = {{62, 80}, {112, 100}, {150, 140}, {160, 195}};

const BoneDef kBones[] = {
    {"root", nullptr, 0, 0},
    {"hips", "root", 0, 68},  // legs hang from here; lowering it sits the cat down
    {"leg_l", "hips", -42, 68, 68},
    {"leg_r", "hips", 42, 68, 68},
    {"body", "hips", 0, 68, 112},
    {"tail1", "body", kTail[0][0], kTail[0][1]},
    {"tail2", "tail1", kTail[1][0], kTail[1][1]},
    {"tail3", "tail2", kTail[2][0], kTail[2][1]},
    {"arm_l", "body", -62, 166, 80},
    {"arm_r", "body", 62, 166, 80},
    {"head", "body", 0, 180, 220},  // the neck: the head tilts about it
    {"ear_l", "head", -90, 352, 90},
    {"ear_r", "head", 90, 352, 90},
    {"eyes", "head", -10, 292},
    {"mouth", "head", -10, 222},  // food is dropped on this point
    {"flame", "mouth", -22, 210},
    {"tear", "head", -82, 252},
    {"emote", "head", 118, 400},
    {"zzz", "head", 110, 440},
    {"think", "head", 52, 418},
    {"bubble", "head", 70, 520},  // where the thought-bubble icon floats
};

// Dirt mark k rides on the bone "dirt" + k, placed at the centre of its picture.
const char* const kDirtParents[10] = {"head", "head", "head", "body", "body", "body", "arm_l", "arm_r", "leg_l", "leg_r"};

struct SlotDef {
  std::string name, bone, setup;      // setup: the attachment shown at rest ("" = empty)
  std::vector<std::string> pictures;  // default-skin pictures under art/cat/ (without .svg)
};

// Back to front. Clothing slots have a setup attachment named after the slot but no picture in
// the default skin: each wardrobe skin fills them.
std::vector<SlotDef> Slots() {
  std::vector<SlotDef> s = {
      {"cape", "body", "cape", {}},
      {"tail_line1", "tail1", "tail/line1", {"tail/line1"}},
      {"tail_line2", "tail2", "tail/line2", {"tail/line2"}},
      {"tail_line3", "tail3", "tail/line3", {"tail/line3"}},
      {"tail_fill1", "tail1", "tail/fill1", {"tail/fill1"}},
      {"tail_fill2", "tail2", "tail/fill2", {"tail/fill2"}},
      {"tail_fill3", "tail3", "tail/fill3", {"tail/fill3"}},
      {"ear_l", "ear_l", "ear_l", {"ear_l"}},
      {"ear_r", "ear_r", "ear_r", {"ear_r"}},
      {"leg_l", "leg_l", "leg_l", {"leg_l"}},
      {"leg_r", "leg_r", "leg_r", {"leg_r"}},
      {"shoe_l", "leg_l", "shoe_l", {}},
      {"shoe_r", "leg_r", "shoe_r", {}},
      {"pants_l", "leg_l", "pants_l", {}},
      {"pants_r", "leg_r", "pants_r", {}},
      {"body", "body", "body", {"body"}},
      {"body_stripes", "body", "body_stripes", {}},
      {"pants", "body", "pants", {}},
      {"top", "body", "top", {}},
      {"skirt", "body", "skirt", {}},
      {"coat", "body", "coat", {}},
      {"arm_l", "arm_l", "arm_l", {"arm_l"}},
      {"sleeve_l", "arm_l", "sleeve_l", {}},
      {"coat_sleeve_l", "arm_l", "coat_sleeve_l", {}},
      {"arm_r", "arm_r", "arm_r", {"arm_r"}},
      {"sleeve_r", "arm_r", "sleeve_r", {}},
      {"coat_sleeve_r", "arm_r", "coat_sleeve_r", {}},
      {"head", "head", "head", {"head"}},
      {"head_stripes", "head", "head_stripes", {}},
      {"face_tint", "head", "", {"face_sick", "face_red"}},
      {"cheeks", "head", "cheeks", {"cheeks"}},
      {"eyes", "eyes", "eyes/open", {}},     // every picture in art/cat/eyes/
      {"mouth", "mouth", "mouth/smile", {}},  // every picture in art/cat/mouth/
      {"mouth_prop", "flame", "", {"thermometer", "flame"}},
      {"whiskers", "head", "whiskers", {"whiskers"}},
      {"tear", "tear", "", {"tear"}},
      {"sweat", "head", "", {"sweat"}},
      {"glasses", "head", "glasses", {}},
      {"hat", "head", "hat", {}},
  };
  // Dirt is drawn over clothes, so a muddy cat looks muddy whatever it wears.
  for (int k = 1; k <= 10; ++k)
    s.push_back({"TURNON-d" + std::to_string(k), "dirt" + std::to_string(k), "", {"cat_dirty/d" + std::to_string(k)}});
  s.push_back({"think", "think", "", {"think_dots"}});
  s.push_back({"emote", "emote", "", {}});  // every picture in art/cat/emote/
  s.push_back({"zzz", "zzz", "", {"zzz"}});
  return s;
}

std::vector<std::string> PicturesIn(const fs::path& dir, const std::string& prefix) {
  std::vector<std::string> out;
  if (!fs::is_directory(dir)) return out;
  for (auto& e : fs::directory_iterator(dir))
    if (e.path().extension() == ".svg") out.push_back(prefix + e.path().stem().string());
  std::sort(out.begin(), out.end());
  return out;
}

double R(double v) {
  double r = std::round(v * 1000.0) / 1000.0;
  return r == 0 ? 0.0 : r;
}

struct Rig {
  std::vector<std::string> names;
  std::vector<engine::Vec2> world;    // setup position in the drawing
  std::vector<float> worldRotation;   // degrees
  int Find(const std::string& n) const {
    for (std::size_t i = 0; i < names.size(); ++i)
      if (names[i] == n) return int(i);
    return -1;
  }
};

float Degrees(float dy, float dx) { return std::atan2(dy, dx) * 57.29578f; }

// An attachment on `bone` showing `image` where its viewBox puts it.
bool Place(const Rig& rig, int bone, const std::string& assetDir, const std::string& image, Json& out, std::string& error) {
  Box box;
  if (!ReadPictureBox(assetDir + "/" + image, box)) {
    error = "no usable viewBox in " + image;
    return false;
  }
  engine::Vec2 p = rig.world[bone];
  float rot = rig.worldRotation[bone];
  float r = -rot / 57.29578f;
  float dx = box.cx() - p.x, dy = box.cy() - p.y;
  out = Json::object();
  float lx = dx * std::cos(r) - dy * std::sin(r), ly = dx * std::sin(r) + dy * std::cos(r);
  if (R(lx) != 0) out["x"] = R(lx);
  if (R(ly) != 0) out["y"] = R(ly);
  if (R(-rot) != 0) out["rotation"] = R(-rot);
  out["width"] = R(box.w());
  out["height"] = R(box.h());
  return true;
}

}  // namespace

bool ReadPictureBox(const std::string& file, Box& out) {
  return skeleton_file::ReadViewBox(file, out.x0, out.y0, out.x1, out.y1);
}

bool BuildCat(const std::string& assetDir, Json& cat, std::string& error) {
  const std::string art = assetDir + "/art/cat/";
  Rig rig;
  cat = Json::object();
  cat["// about"] = "Generated by tools/catgen from the pictures in art/cat/; edit the tool, not this file.";
  cat["images"] = "art/cat/";

  // Bones, with the tail pieces pointing along the tail and the dirt points from their pictures.
  Json bones = Json::array();
  auto addBone = [&](const std::string& name, const std::string& parent, engine::Vec2 at, float rotation, float length) {
    Json b = Json::object();
    b["name"] = name;
    rig.names.push_back(name);
    rig.world.push_back(at);
    rig.worldRotation.push_back(rotation);
    if (!parent.empty()) {
      b["parent"] = parent;
      int p = rig.Find(parent);
      float r = -rig.worldRotation[p] / 57.29578f;
      float dx = at.x - rig.world[p].x, dy = at.y - rig.world[p].y;
      float lx = dx * std::cos(r) - dy * std::sin(r), ly = dx * std::sin(r) + dy * std::cos(r);
      if (R(lx) != 0) b["x"] = R(lx);
      if (R(ly) != 0) b["y"] = R(ly);
      if (R(rotation - rig.worldRotation[p]) != 0) b["rotation"] = R(rotation - rig.worldRotation[p]);
    }
    if (length > 0) b["length"] = R(length);
    bones.push_back(b);
  };
  for (const BoneDef& d : kBones) {
    float rotation = 0, length = d.length;
    std::string n = d.name;
    if (n.rfind("tail", 0) == 0) {
      int i = n[4] - '1';
      float dx = kTail[i + 1][0] - kTail[i][0], dy = kTail[i + 1][1] - kTail[i][1];
      rotation = Degrees(dy, dx);
      length = std::hypot(dx, dy);
    }
    addBone(d.name, d.parent ? d.parent : "", {d.x, d.y}, rotation, length);
  }
  for (int k = 1; k <= 10; ++k) {
    Box box;
    std::string pic = "cat_dirty/d" + std::to_string(k) + ".svg";
    if (!ReadPictureBox(art + pic, box)) {
      error = "no usable viewBox in art/cat/" + pic;
      return false;
    }
    addBone("dirt" + std::to_string(k), kDirtParents[k - 1], {box.cx(), box.cy()}, rig.worldRotation[rig.Find(kDirtParents[k - 1])], 0);
  }
  cat["bones"] = bones;

  // Slots and the default skin.
  auto slots = Slots();
  Json slotList = Json::array();
  Json skins = Json::object();
  Json def = Json::object();
  for (auto& s : slots) {
    Json j = Json::object();
    j["name"] = s.name;
    j["bone"] = s.bone;
    if (!s.setup.empty()) j["attachment"] = s.setup;
    slotList.push_back(j);
    auto pictures = s.pictures;
    if (s.name == "eyes") pictures = PicturesIn(art + "eyes", "eyes/");
    if (s.name == "mouth") pictures = PicturesIn(art + "mouth", "mouth/");
    if (s.name == "emote") pictures = PicturesIn(art + "emote", "emote/");
    if (pictures.empty()) continue;
    Json atts = Json::object();
    for (auto& p : pictures) {
      Json a;
      if (!Place(rig, rig.Find(s.bone), assetDir, "art/cat/" + p + ".svg", a, error)) return false;
      atts[p] = a;
    }
    def[s.name] = atts;
  }
  cat["slots"] = slotList;
  skins["default"] = def;

  // Wardrobe skins: art/cat/wear/PART/ITEM/SLOT.svg is the picture the skin "PART/ITEM" puts
  // in SLOT. The base skin comes first, then the bath clothes, then the wardrobe in name order.
  std::vector<std::string> skinNames;
  for (auto& part : fs::directory_iterator(art + "wear"))
    if (part.is_directory())
      for (auto& item : fs::directory_iterator(part.path()))
        if (item.is_directory()) skinNames.push_back(part.path().filename().string() + "/" + item.path().filename().string());
  auto rank = [](const std::string& n) { return n == "Body/Body" ? 0 : n == "Ao_Nhatam/Bath" ? 1 : 2; };
  std::sort(skinNames.begin(), skinNames.end(), [&](auto& a, auto& b) { return rank(a) != rank(b) ? rank(a) < rank(b) : a < b; });
  for (auto& name : skinNames) {
    Json skin = Json::object();
    for (auto& s : slots) {
      std::string image = "art/cat/wear/" + name + "/" + s.name + ".svg";
      if (!fs::exists(assetDir + "/" + image)) continue;
      Json a;
      if (!Place(rig, rig.Find(s.bone), assetDir, image, a, error)) return false;
      Json withImage = Json::object();
      withImage["image"] = image;
      for (auto& [k, v] : a.items()) withImage[k] = v;
      skin[s.name][s.setup] = withImage;
    }
    // A picture whose name is no slot would be silently lost: refuse it.
    for (auto& f : fs::directory_iterator(art + "wear/" + name)) {
      std::string slot = f.path().stem().string();
      if (std::none_of(slots.begin(), slots.end(), [&](auto& s) { return s.name == slot; })) {
        error = "art/cat/wear/" + name + "/" + f.path().filename().string() + " names no slot";
        return false;
      }
    }
    skins[name] = skin;
  }
  cat["skins"] = skins;

  Json animations = Json::object();
  for (auto* table : {&MoodAnimations, &NeedAnimations, &ActionAnimations, &EatingAnimations,
                      &JumpAnimations})
    for (const Anim& a : (*table)()) animations[a.name()] = a.ToJson();
  cat["animations"] = animations;
  return true;
}

}  // namespace catgen
