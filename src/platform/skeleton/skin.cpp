/*
 * Stores and finds attachments in nested maps, by slot index and then by name, sharing ownership
 * rather than copying the attachment itself. Find uses lookups that never insert, so a miss leaves
 * the skin unchanged.
 */
#include "platform/skeleton/skin.h"

namespace engine {

void Skin::SetAttachment(int slot, std::shared_ptr<const AttachmentData> attachment) {
  if (!attachment) return;
  slots[slot][attachment->name] = std::move(attachment);
}

std::shared_ptr<const AttachmentData> Skin::Find(int slot, std::string_view attachmentName) const {
  auto s = slots.find(slot);
  if (s == slots.end()) return nullptr;
  auto a = s->second.find(attachmentName);
  if (a == s->second.end()) return nullptr;
  return a->second;
}

void Skin::AddSkin(const Skin& other) {
  for (const auto& [slot, attachments] : other.slots) {
    for (const auto& [name, attachment] : attachments) slots[slot][name] = attachment;
  }
}

}  // namespace engine
