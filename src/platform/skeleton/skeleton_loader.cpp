/*
 * Turns a JSON document into shared, read-only skeleton data. The public functions differ only in
 * where the JSON comes from, and all of them end in ParseSkeletonData, which runs Parse under an
 * exception guard. Parse fills one SkeletonData in dependency order: bones, slots that refer to
 * bones, skins that refer to slots, then animations. Bones and slots return false to reject the
 * whole file, while faults in skins and attachments cost only the piece concerned. Names are
 * resolved to vector indices along the way, so the order of bones and slots must not change
 * afterwards.
 */
#include "platform/skeleton/skeleton_loader.h"

#include <exception>
#include <filesystem>

#include "platform/base/log.h"
#include "platform/skeleton/animation_loader.h"
#include "platform/skeleton/skeleton_json_reader.h"

namespace engine {

namespace {

std::string Quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

// Appends bones in file order and returns false at the first structural fault. Bones read before
// the fault stay in `data`, which Parse then discards.
bool LoadBones(const Json& root, SkeletonData& data, const SkeletonJsonReader& reader) {
  auto it = root.find("bones");
  if (it == root.end() || !it->is_array() || it->empty()) {
    reader.Warn("bones", "a skeleton needs a non-empty \"bones\" list; file rejected");
    return false;
  }
  for (std::size_t i = 0; i < it->size(); ++i) {
    const Json& j = (*it)[i];
    std::string where = "bone #" + std::to_string(i + 1);
    if (!j.is_object()) {
      reader.Warn(where, "must be an object; file rejected");
      return false;
    }
    BoneData bone;
    // A name of the wrong type also comes back empty, after the reader's own warning, so the check
    // below covers missing, null, empty and non-string names alike.
    bone.name = reader.String(j, "name", "", where);
    if (bone.name.empty()) {
      reader.Warn(where, "has no name; file rejected");
      return false;
    }
    where = "bone " + Quoted(bone.name);
    if (data.FindBoneIndex(bone.name) >= 0) {
      reader.Warn(where, "is defined twice; file rejected");
      return false;
    }
    reader.CheckKeys(j, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "length"}, where);
    std::string parent = reader.String(j, "parent", "", where);
    if (!parent.empty()) {
      // Only bones already appended can be found, which guarantees that parents come first and
      // rules out cycles. With "hip" listed first, a "leg" whose parent is "hip" gets parent 0; in
      // the opposite order the lookup gives -1 and the file is rejected. A bone naming itself
      // fails too, because it is appended only at the end of the loop body.
      bone.parent = data.FindBoneIndex(parent);
      if (bone.parent < 0) {
        reader.Warn(where, "unknown parent bone " + Quoted(parent) +
                               " (a parent must be listed before its children); file rejected");
        return false;
      }
    }
    bone.x = reader.Number(j, "x", 0, where);
    bone.y = reader.Number(j, "y", 0, where);
    bone.rotation = reader.Number(j, "rotation", 0, where);
    bone.scaleX = reader.Number(j, "scaleX", 1, where);
    bone.scaleY = reader.Number(j, "scaleY", 1, where);
    bone.length = reader.Number(j, "length", 0, where);
    data.bones.push_back(std::move(bone));
  }
  return true;
}

// Needs the bones loaded first. The list may be absent, which gives a skeleton with no slots, but
// once present it must be an array.
bool LoadSlots(const Json& root, SkeletonData& data, const SkeletonJsonReader& reader) {
  auto it = root.find("slots");
  if (it == root.end()) return true;
  if (!it->is_array()) {
    reader.Warn("slots", "must be a list; file rejected");
    return false;
  }
  for (std::size_t i = 0; i < it->size(); ++i) {
    const Json& j = (*it)[i];
    std::string where = "slot #" + std::to_string(i + 1);
    if (!j.is_object()) {
      reader.Warn(where, "must be an object; file rejected");
      return false;
    }
    SlotData slot;
    slot.name = reader.String(j, "name", "", where);
    if (slot.name.empty()) {
      reader.Warn(where, "has no name; file rejected");
      return false;
    }
    where = "slot " + Quoted(slot.name);
    if (data.FindSlotIndex(slot.name) >= 0) {
      reader.Warn(where, "is defined twice; file rejected");
      return false;
    }
    reader.CheckKeys(j, {"name", "bone", "attachment", "color"}, where);
    std::string bone = reader.String(j, "bone", "", where);
    // A slot has no default bone. A missing name is looked up as the empty string, which no bone
    // can have because LoadBones rejects empty names, so it lands in the same branch as an unknown
    // one.
    slot.bone = data.FindBoneIndex(bone);
    if (slot.bone < 0) {
      reader.Warn(where, bone.empty() ? "has no bone; file rejected" : "unknown bone " + Quoted(bone) + "; file rejected");
      return false;
    }
    slot.attachment = reader.String(j, "attachment", "", where);
    slot.color = reader.ColorField(j, "color", Color::White(), where);
    data.slots.push_back(std::move(slot));
  }
  return true;
}

// Builds one attachment, or returns null after a warning when it cannot be used. Without an
// "image" field the path is built from the folder and the attachment name: "art/cat/" and "head"
// give "art/cat/head.svg".
std::shared_ptr<const AttachmentData> LoadAttachment(const Json& j, const std::string& name, const std::string& images,
                                                     const SkeletonJsonReader& reader, const std::string& where) {
  if (!j.is_object()) {
    reader.Warn(where, "must be an object; skipped");
    return nullptr;
  }
  reader.CheckKeys(j, {"image", "x", "y", "rotation", "width", "height"}, where);
  auto a = std::make_shared<AttachmentData>();
  a->name = name;
  a->image = reader.String(j, "image", images + name + ".svg", where);
  a->x = reader.Number(j, "x", 0, where);
  a->y = reader.Number(j, "y", 0, where);
  a->rotation = reader.Number(j, "rotation", 0, where);
  a->width = reader.Number(j, "width", 0, where);
  a->height = reader.Number(j, "height", 0, where);
  // Width and height default to 0, so leaving either out fails here just as a negative size does.
  if (!(a->width > 0 && a->height > 0)) {
    reader.Warn(where, "needs a positive width and height; skipped");
    return nullptr;
  }
  return a;
}

// Needs the final slot list, since attachments are stored under slot indices. A bad slot or
// attachment is skipped and its neighbours are still read.
Skin LoadSkin(const std::string& skinName, const Json& j, const SkeletonData& data, const std::string& images,
              const SkeletonJsonReader& reader) {
  Skin skin(skinName);
  std::string where = "skin " + Quoted(skinName);
  if (!j.is_object()) {
    reader.Warn(where, "must be an object of slots; skipped");
    return skin;
  }
  for (const auto& [slotName, attachments] : j.items()) {
    if (SkeletonJsonReader::IsComment(slotName)) continue;
    int slot = data.FindSlotIndex(slotName);
    std::string slotWhere = where + " slot " + Quoted(slotName);
    if (slot < 0) {
      reader.Warn(slotWhere, "unknown slot; skipped");
      continue;
    }
    if (!attachments.is_object()) {
      reader.Warn(slotWhere, "must be an object of attachments by name; skipped");
      continue;
    }
    for (const auto& [attachmentName, value] : attachments.items()) {
      if (SkeletonJsonReader::IsComment(attachmentName)) continue;
      auto attachment = LoadAttachment(value, attachmentName, images, reader, slotWhere + " attachment " + Quoted(attachmentName));
      // A null from LoadAttachment is ignored by SetAttachment, so a rejected attachment leaves no
      // entry behind.
      skin.SetAttachment(slot, std::move(attachment));
    }
  }
  return skin;
}

void LoadSkins(const Json& root, SkeletonData& data, const std::string& images, const SkeletonJsonReader& reader) {
  // Added before anything is read, so the default skin is at index 0 even when the file has no
  // usable "skins" object.
  data.skins.emplace_back("default");
  auto it = root.find("skins");
  if (it == root.end()) return;
  if (!it->is_object()) {
    reader.Warn("skins", "must be an object of skins by name; ignored");
    return;
  }
  for (const auto& [skinName, value] : it->items()) {
    if (SkeletonJsonReader::IsComment(skinName)) continue;
    Skin skin = LoadSkin(skinName, value, data, images, reader);
    // The file's own "default" replaces the placeholder instead of being appended, which keeps it
    // at index 0 wherever it appears among the skins and avoids two skins of that name.
    if (skinName == "default") data.skins.front() = std::move(skin);
    else data.skins.push_back(std::move(skin));
  }
}

// A setup attachment that no skin provides is usually a typo; the slot would stay empty.
void CheckSetupAttachments(const SkeletonData& data, const SkeletonJsonReader& reader) {
  for (std::size_t i = 0; i < data.slots.size(); ++i) {
    const SlotData& slot = data.slots[i];
    if (slot.attachment.empty()) continue;
    bool found = false;
    // A match in any skin is enough, because a setup attachment may be provided only by a skin
    // that is chosen at run time.
    for (const Skin& skin : data.skins) found = found || skin.GetAttachment(int(i), slot.attachment);
    if (!found) reader.Warn("slot " + Quoted(slot.name), "setup attachment " + Quoted(slot.attachment) + " is in no skin");
  }
}

// Gives the prefix for default image paths. For a skeleton called "cat" with no "images" field it
// is "art/cat/"; a given "pics" becomes "pics/". An explicit empty string stays empty, so no slash
// is put in front of the image name.
std::string ImagesFolder(const Json& root, const SkeletonJsonReader& reader) {
  std::string images = reader.String(root, "images", "art/" + reader.SkeletonName() + "/", "images");
  if (!images.empty() && images.back() != '/') images += '/';
  return images;
}

// Returns null when the root, bones or slots are unusable. Later stages only warn here, and their
// order matters: the setup check needs every skin loaded, and animations are read last, against
// otherwise complete data.
std::shared_ptr<const SkeletonData> Parse(const Json& root, std::string_view name) {
  SkeletonJsonReader reader{std::string(name)};
  if (!root.is_object()) {
    reader.Warn("file", "must hold a JSON object; rejected");
    return nullptr;
  }
  reader.CheckKeys(root, {"images", "bones", "slots", "skins", "animations"}, "file");
  auto data = std::make_shared<SkeletonData>();
  data->name = std::string(name);
  if (!LoadBones(root, *data, reader)) return nullptr;
  if (!LoadSlots(root, *data, reader)) return nullptr;
  LoadSkins(root, *data, ImagesFolder(root, reader), reader);
  CheckSetupAttachments(*data, reader);
  auto animations = root.find("animations");
  if (animations != root.end()) LoadAnimations(*animations, *data, reader);
  return data;
}

}  // namespace

std::shared_ptr<const SkeletonData> ParseSkeletonData(const Json& root, std::string_view name) {
  // The reader checks types before every access; this is the last guard for a bad file.
  try {
    return Parse(root, name);
  } catch (const std::exception& e) {
    Log::Warning("Skeleton " + std::string(name) + ": cannot be read: " + e.what());
    return nullptr;
  }
}

// The name serves both as the label for JSON syntax errors and as the skeleton's own name.
std::shared_ptr<const SkeletonData> ParseSkeletonText(std::string_view text, std::string_view name) {
  auto json = ParseJson(text, "skeleton " + std::string(name));
  if (!json) return nullptr;
  return ParseSkeletonData(*json, name);
}

// The stem drops only the last extension: "skeletons/cat.json" is named "cat", and "cat.v2.json"
// would be "cat.v2". The name also decides the default image folder, so renaming a file can move
// where its images are looked for.
std::shared_ptr<const SkeletonData> LoadSkeletonFile(const std::string& path) {
  auto json = LoadJsonFile(path);
  if (!json) return nullptr;
  return ParseSkeletonData(*json, std::filesystem::path(path).stem().string());
}

std::shared_ptr<const SkeletonData> LoadSkeletonAsset(const std::string& assetDir, std::string_view name) {
  return LoadSkeletonFile(assetDir + "/skeletons/" + std::string(name) + ".json");
}

}  // namespace engine
