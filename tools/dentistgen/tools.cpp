// The germ and the three tools that animate: the U-brush, the gun and the x-ray. Each is drawn
// about the point it is held by (a germ about its middle, the x-ray about its lens, which its
// pulse leaves in place).
#include <string>

#include "dentistgen.h"

namespace dentistgen {

namespace {

// The folder goes into the path but not into the attachment name: Pic("virus", "face") is named
// "face" and shows art/hospital/virus/face.svg.
Picture Pic(const std::string& folder, const std::string& name) {
  return {name, "art/hospital/" + folder + "/" + name + ".svg"};
}

}  // namespace

Rig VirusRig() {
  Rig r;
  r.name = "virus";
  // The puff hangs from the root, not the body, so it can grow while the body shrinks away. The
  // face is a child of the body and shrinks with it.
  r.bones = {{"root", ""}, {"body", "root"}, {"face", "body", 0, -4}, {"puff", "root"}};
  // The body slot names a setup attachment but has no default picture, so it shows one only with a
  // colour skin on. The puff is first in the list, behind the body, and starts empty.
  r.slots = {{"puff", "puff", "", {Pic("virus", "puff")}},
             {"body", "body", "body", {}},
             {"face", "face", "face", {Pic("virus", "face"), Pic("virus", "face_dead")}}};
  // Both skins call their picture "body", the slot's setup name, so the slot and the animations
  // need not know the colour.
  for (const char* colour : {"green", "pink"})
    r.skins.push_back({colour, {{"body", {"body", "art/hospital/virus/" + std::string(colour) + "_body.svg"}}}});
  r.animations["idle"] = Anim(1.2f)
                             .Scale("body", {{0, 1, 1}, {0.3f, 1.06f, 0.94f}, {0.6f, 1, 1}, {0.9f, 0.95f, 1.05f}, {1.2f, 1, 1}})
                             .Rotate("body", {{0, 0}, {0.6f, 6}, {1.2f, 0}})
                             .Move("face", {{0, 0, 0}, {0.6f, 3, 4}, {1.2f, 0, 0}})
                             .Data();
  // The two animations differ only in name. A slot's colour does not pass to other slots, so body
  // and face are faded separately, both staying opaque until 0.3.
  for (const char* colour : {"die_green", "die_pink"})
    r.animations[colour] = Anim(0.6f)
                               .Show("face", {{0, "face_dead"}})
                               .Scale("body", {{0, 1, 1}, {0.15f, 1.25f, 1.25f}, {0.6f, 0.1f, 0.1f}})
                               .Alpha("body", {{0, 1}, {0.3f, 1}, {0.6f, 0}})
                               .Alpha("face", {{0, 1}, {0.3f, 1}, {0.6f, 0}})
                               .Show("puff", {{0, "puff"}})
                               .Scale("puff", {{0, 0.4f, 0.4f}, {0.6f, 1.4f, 1.4f}})
                               .Alpha("puff", {{0, 1}, {0.6f, 0}})
                               .Data();
  return r;
}

Rig UBrushRig() {
  Rig r;
  r.name = "ubrush";
  // The head turns about a joint 165 above the holding point, while the body stays still.
  r.bones = {{"root", ""}, {"body", "root"}, {"head", "body", 0, 165}, {"light", "body", 0, 40}};
  r.slots = {{"body", "body", "body", {Pic("ubrush", "body")}},
             {"head", "head", "head", {Pic("ubrush", "head")}},
             {"light", "light", "light_off", {Pic("ubrush", "light_off"), Pic("ubrush", "light_on")}}};
  // Starts at one end of the swing rather than the middle: -7 to 7 and back in 0.16, so that
  // repeats run on smoothly.
  r.animations["on"] = Anim(0.16f).Rotate("head", {{0, -7}, {0.08f, 7}, {0.16f, -7}}).Show("light", {{0, "light_on"}}).Data();
  r.animations["off"] = Anim(1).Show("light", {{0, "light_off"}}).Data();
  return r;
}

Rig GunRig() {
  Rig r;
  r.name = "gun";
  // The spray scales about this joint, 205 above the body's, so its pulse spreads from there.
  r.bones = {{"root", ""}, {"body", "root"}, {"spray", "body", 0, 205}};
  r.slots = {{"spray", "spray", "", {Pic("gun", "spray")}}, {"body", "body", "body", {Pic("gun", "body")}}};
  r.animations["on"] = Anim(0.3f)
                           .Show("spray", {{0, "spray"}})
                           .Scale("spray", {{0, 0.92f, 0.9f}, {0.15f, 1.06f, 1.1f}, {0.3f, 0.92f, 0.9f}})
                           .Alpha("spray", {{0, 0.75f}, {0.15f, 1}, {0.3f, 0.75f}})
                           .Data();
  // The empty name hides the spray again, as it is at rest.
  r.animations["off"] = Anim(0.5f).Show("spray", {{0, ""}}).Data();
  return r;
}

Rig XrayRig() {
  Rig r;
  r.name = "xray";
  // The light's bone sits at the centre of the lit picture; the unlit one is measured from the
  // same point.
  r.bones = {{"root", ""}, {"body", "root"}, {"scan", "body"}, {"light", "body", std::string("art/hospital/xray/light_on.svg")}};
  // The scan lies between the glass and the body: over the first, under the second.
  r.slots = {{"glass", "body", "glass", {Pic("xray", "glass")}},
             {"scan", "scan", "scan", {Pic("xray", "scan")}},
             {"body", "body", "body", {Pic("xray", "body")}},
             {"light", "light", "light_off", {Pic("xray", "light_off"), Pic("xray", "light_on")}}};
  // The scan runs from 80 down to -80 and back. Its opacity peaks at 0.4 and 1.2, midway through
  // each pass, and drops to half at the turns.
  r.animations["rang_xray"] = Anim(1.6f)
                                  .Move("scan", {{0, 0, 80}, {0.8f, 0, -80}, {1.6f, 0, 80}})
                                  .Alpha("scan", {{0, 0.5f}, {0.4f, 1}, {0.8f, 0.5f}, {1.2f, 1}, {1.6f, 0.5f}})
                                  .Show("light", {{0, "light_on"}, {0.4f, "light_off"}, {0.8f, "light_on"}, {1.2f, "light_off"}})
                                  .Data();
  return r;
}

}  // namespace dentistgen
