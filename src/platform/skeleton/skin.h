#pragma once
// A skin maps (slot, attachment name) to an attachment. Skins from the data can be combined
// into one: later skins override earlier ones where both define the same slot and name.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/skeleton/attachment.h"

namespace engine {

struct Skin {
  using AttachmentMap = std::map<std::string, std::shared_ptr<const AttachmentData>, std::less<>>;

  std::string name;
  std::map<int, AttachmentMap> slots;  // slot index -> attachments by name

  Skin() = default;
  explicit Skin(std::string skinName) : name(std::move(skinName)) {}

  void SetAttachment(int slot, std::shared_ptr<const AttachmentData> attachment);
  // The attachment, shared so a skeleton can keep it after the skin is gone; null when absent.
  std::shared_ptr<const AttachmentData> Find(int slot, std::string_view attachmentName) const;
  const AttachmentData* GetAttachment(int slot, std::string_view attachmentName) const {
    return Find(slot, attachmentName).get();
  }
  // Copies every attachment of `other` into this skin, replacing same-named ones.
  void AddSkin(const Skin& other);
  bool Empty() const { return slots.empty(); }
};

}  // namespace engine
