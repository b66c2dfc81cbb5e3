// dentistgen [ASSET_DIR]: writes the dentist game's skeletons (patient, virus, ubrush, gun,
// xray) from their pictures and rigs into ASSET_DIR/skeletons/. Default: ./assets.
#include <cmath>
#include <cstdio>
#include <fstream>

#include "../common/skeleton_file.h"
#include "dentistgen.h"

namespace dentistgen {

namespace {

using engine::Json;

// Thousandths keep the file short; whole numbers are written without a fraction.
engine::Json R(float v) {
  // Rounds to the nearest thousandth: 0.12345 becomes 0.123. A tiny negative such as -0.0002
  // rounds to minus zero, which the integer branch below then writes as plain 0. The 1e9 bound
  // keeps the cast to long long in range.
  double r = std::round(double(v) * 1000.0) / 1000.0;
  if (r == std::floor(r) && std::fabs(r) < 1e9) return engine::Json((long long)r);
  return engine::Json(r);
}

// True for what R would write as 0, so callers can leave a zero time or offset out of the file.
bool Zero(float v) { return std::fabs(v) < 0.0005f; }

bool ReadBox(const std::string& file, Box& out) { return skeleton_file::ReadViewBox(file, out.x0, out.y0, out.x1, out.y1); }

// Builds the key list for a single-number track. The easing on a key shapes the way to the next
// one, so the last key gets none: {0, -7}, {0.08, 7} gives a first key with value -7 and a curve
// but no time, then one with time 0.08 and value 7.
Json Keys(const std::vector<std::pair<float, float>>& keys, const char* field) {
  Json list = Json::array();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    Json k = Json::object();
    if (!Zero(keys[i].first)) k["time"] = R(keys[i].first);
    k[field] = R(keys[i].second);
    if (i + 1 < keys.size()) k["curve"] = "easeInOut";
    list.push_back(k);
  }
  return list;
}

// The same for tracks of two numbers. Every inner list must hold time, x and y, since the three
// are indexed without a size check.
Json Pairs(const std::vector<std::vector<float>>& keys) {
  Json list = Json::array();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    Json k = Json::object();
    if (!Zero(keys[i][0])) k["time"] = R(keys[i][0]);
    k["x"] = R(keys[i][1]);
    k["y"] = R(keys[i][2]);
    if (i + 1 < keys.size()) k["curve"] = "easeInOut";
    list.push_back(k);
  }
  return list;
}

}  // namespace

Anim::Anim(float duration) { json_["duration"] = R(duration); }

// Indexing creates the bone's entry on first use, so Rotate, Move and Scale on one bone gather
// side by side. A second call of the same kind for that bone replaces the first one's keys.
Anim& Anim::Rotate(const std::string& bone, const std::vector<std::pair<float, float>>& keys) {
  json_["bones"][bone]["rotate"] = Keys(keys, "value");
  return *this;
}
Anim& Anim::Move(const std::string& bone, const std::vector<std::vector<float>>& keys) {
  json_["bones"][bone]["translate"] = Pairs(keys);
  return *this;
}
Anim& Anim::Scale(const std::string& bone, const std::vector<std::vector<float>>& keys) {
  json_["bones"][bone]["scale"] = Pairs(keys);
  return *this;
}
// Unlike the other tracks these keys carry no curve: a picture is swapped at its time, with
// nothing in between to ease.
Anim& Anim::Show(const std::string& slot, const std::vector<std::pair<float, std::string>>& keys) {
  Json list = Json::array();
  for (const auto& [t, name] : keys) {
    Json k = Json::object();
    if (!Zero(t)) k["time"] = R(t);
    // An empty name becomes JSON null, the form in which the file says that the slot shows
    // nothing.
    k["name"] = name.empty() ? Json(nullptr) : Json(name);
    list.push_back(k);
  }
  json_["slots"][slot]["attachment"] = list;
  return *this;
}
Anim& Anim::Alpha(const std::string& slot, const std::vector<std::pair<float, float>>& keys) {
  Json list = Json::array();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    Json k = Json::object();
    if (!Zero(keys[i].first)) k["time"] = R(keys[i].first);
    // The format has one colour key of red, green, blue and alpha. The first three stay at 1 so
    // that only the opacity changes: 0.5 gives [1, 1, 1, 0.5].
    k["color"] = Json::array({1, 1, 1, R(keys[i].second)});
    if (i + 1 < keys.size()) k["curve"] = "easeInOut";
    list.push_back(k);
  }
  json_["slots"][slot]["color"] = list;
  return *this;
}

// On false, out may hold part of a skeleton and should be dropped. Picture names are resolved
// against assetDir, but the file keeps the path as the rig gives it.
bool Build(const Rig& rig, const std::string& assetDir, Json& out, std::string& error) {
  out = Json::object();
  out["// about"] = "Written by tools/dentistgen from the pictures' viewBoxes; run it again rather than editing.";
  Json bones = Json::array();
  // A copy, because the rig is const and bones placed by a picture still need their x and y. All
  // of them are filled in before any offset is worked out, so a parent may itself be placed by a
  // picture.
  std::vector<BoneDef> placed = rig.bones;
  for (BoneDef& b : placed) {
    if (b.at.empty()) continue;
    Box box;
    if (!ReadBox(assetDir + "/" + b.at, box)) {
      error = "cannot read the viewBox of " + b.at;
      return false;
    }
    b.x = (box.x0 + box.x1) / 2;
    b.y = (box.y0 + box.y1) / 2;
  }
  // Position of a bone in the drawing. An unknown name gives the origin and no error, so names in
  // the rigs must match exactly.
  auto world = [&](const std::string& name) {
    for (const BoneDef& b : placed)
      if (b.name == name) return std::pair<float, float>{b.x, b.y};
    return std::pair<float, float>{0, 0};
  };
  for (const BoneDef& b : placed) {
    Json j = {{"name", b.name}};
    // Bones here have no rotation at rest, so the offset from the parent is a plain subtraction: a
    // bone at (0, 165) under one at (0, 40) gets y 125 and no x.
    if (!b.parent.empty()) {
      j["parent"] = b.parent;
      auto [px, py] = world(b.parent);
      if (!Zero(b.x - px)) j["x"] = R(b.x - px);
      if (!Zero(b.y - py)) j["y"] = R(b.y - py);
    }
    bones.push_back(j);
  }
  out["bones"] = bones;
  // Adds one attachment, centred where its viewBox lies and measured from the bone. With viewBox
  // "-50 -20 100 40" the centre is (0, 0); on a bone at (0, -4) that gives x 0, y 4, width 100,
  // height 40.
  auto place = [&](const std::string& bone, const Picture& p, Json& into) {
    Box box;
    if (!ReadBox(assetDir + "/" + p.image, box)) {
      error = "cannot read the viewBox of " + p.image;
      return false;
    }
    auto [bx, by] = world(bone);
    into[p.name] = {{"image", p.image},
                    {"x", R((box.x0 + box.x1) / 2 - bx)},
                    {"y", R((box.y0 + box.y1) / 2 - by)},
                    {"width", R(box.x1 - box.x0)},
                    {"height", R(box.y1 - box.y0)}};
    return true;
  };
  Json slots = Json::array();
  Json skins = Json::object();
  skins["default"] = Json::object();
  for (const SlotDef& s : rig.slots) {
    Json j = {{"name", s.name}, {"bone", s.bone}};
    if (!s.setup.empty()) j["attachment"] = s.setup;
    slots.push_back(j);
    // The slot is already listed by now, so one without default pictures keeps its place in the
    // order and can be filled by a skin.
    if (s.pictures.empty()) continue;
    Json pics = Json::object();
    for (const Picture& p : s.pictures)
      if (!place(s.bone, p, pics)) return false;
    skins["default"][s.name] = pics;
  }
  for (const SkinDef& skin : rig.skins) {
    Json j = Json::object();
    for (const auto& [slot, p] : skin.pictures) {
      std::string bone;
      // A skin names only the slot; the picture is measured from the bone that slot rides on.
      for (const SlotDef& s : rig.slots)
        if (s.name == slot) bone = s.bone;
      if (!j.contains(slot)) j[slot] = Json::object();
      if (!place(bone, p, j[slot])) return false;
    }
    skins[skin.name] = j;
  }
  out["slots"] = slots;
  out["skins"] = skins;
  out["animations"] = rig.animations;
  return true;
}

}  // namespace dentistgen

int main(int argc, char** argv) {
  std::string assets = argc > 1 ? argv[1] : "assets";
  // The first failure ends the run with 1, leaving the skeletons written before it in place.
  for (const dentistgen::Rig& rig : {dentistgen::PatientRig(), dentistgen::VirusRig(), dentistgen::UBrushRig(),
                                     dentistgen::GunRig(), dentistgen::XrayRig()}) {
    engine::Json skeleton;
    std::string error;
    if (!dentistgen::Build(rig, assets, skeleton, error)) {
      std::fprintf(stderr, "dentistgen: %s: %s\n", rig.name.c_str(), error.c_str());
      return 1;
    }
    std::string out = assets + "/skeletons/" + rig.name + ".json";
    // Opening a file does not create folders, so skeletons/ must already exist. A stream that
    // failed to open stays failed, which the check after the write reports.
    std::ofstream f(out);
    f << skeleton_file::Pretty(skeleton) << "\n";
    if (!f) {
      std::fprintf(stderr, "dentistgen: cannot write %s\n", out.c_str());
      return 1;
    }
    std::printf("dentistgen: wrote %s (%zu animations)\n", out.c_str(), skeleton["animations"].size());
  }
  return 0;
}
