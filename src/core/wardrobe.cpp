/*
 * Tracks which fashion items are clicked, unlocked and worn, in two forms: _record holds lists of
 * "part/slot" names and is what gets saved, while _data holds the flags and states of the items.
 * InitializeFashion derives the second from the first and so has to run before the rest. The later
 * changes edit the record and save it, and FashionUsing also sets the items it displaces back to
 * Unlocked in _data. FashionSelect applies similar clash rules to a caller's list and leaves the
 * record alone.
 */
#include "core/wardrobe.h"

#include <algorithm>

#include "platform/base/log.h"

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

void EraseFirst(std::vector<std::string>& list, const std::string& s) {
  auto it = std::find(list.begin(), list.end(), s);
  if (it != list.end()) list.erase(it);
}

bool Has(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace

std::string Wardrobe::GetSkinName(std::string_view partName, std::string_view slotName) {
  std::string s(partName);
  s += '/';
  s += slotName;
  return s;
}

// These three tests are case-sensitive substring searches, and they are given full "part/slot"
// names as well as bare part names.
bool Wardrobe::IsSet(std::string_view partName) { return Has(partName, "set"); }
bool Wardrobe::IsQuan(std::string_view partName) { return Has(partName, "Quan"); }
bool Wardrobe::IsVay(std::string_view partName) { return Has(partName, "Vay"); }

void Wardrobe::InitializeFashion(const std::optional<std::string>& saved) {
  if (saved) {
    std::vector<std::string> problems;
    auto parsed = ParseFashionRecord(*saved, _record, problems);
    for (const auto& p : problems)
      engine::Log::Warning("Saved wardrobe \"" + std::string(KeyFashion) + "\" is damaged (" + p +
                           "); the default is used for it");
    // When nothing could be parsed, the record keeps the values it had.
    if (parsed) _record = std::move(*parsed);
  }
  for (FashionPartGroup& group : _data.groups) {
    // Starts true and is cleared by the first unclicked part, so a group without parts counts as
    // clicked.
    group.isClicked = true;
    for (FashionPart& part : group.fashionParts) {
      part.isClicked = Contains(_record.fashionClicked, part.partName);
      if (!part.isClicked) group.isClicked = false;
      for (Fashion& item : part.fashions) {
        std::string s = GetSkinName(part.partName, item.slotName);
        item.state = Contains(_record.fashionUnlocked, s) ? DataState::Unlocked : DataState::Locked;
        // Checked last so that it wins: an item listed as both unlocked and worn ends as Using.
        if (Contains(_record.fashionUsing, s)) item.state = DataState::Using;
      }
    }
  }
}

void Wardrobe::FashionPartClick(const std::string& partName) {
  _record.fashionClicked.push_back(partName);
  Save();
}

void Wardrobe::FashionUnlock(const std::string& partName, const std::string& slotName) {
  _record.fashionUnlocked.push_back(GetSkinName(partName, slotName));
  Save();
}

void Wardrobe::FashionClear(const std::string& partName, const std::string& slotName) {
  // The entry in fashionUnlocked stays, so the item remains available after it comes off.
  TakeOff(GetSkinName(partName, slotName));
  Save();
}

void Wardrobe::FashionUsing(const std::string& partName, const std::string& slotName) {
  std::string s = GetSkinName(partName, slotName);
  auto& skin = _record.fashionSkin;
  auto& worn = _record.fashionUsing;
  skin.push_back(s);
  worn.push_back(s);

  if (IsSet(partName)) {
    // A set comes alone: everything but the base and the new set comes off.
    if (worn.size() >= 2 && skin.size() >= 3) {
      // Walks back from just before the new set and stops above index 0, the base. With skin
      // [base, a, b, set], b and then a go, leaving [base, set]; going backwards keeps the
      // remaining indexes valid.
      for (std::size_t i = skin.size() - 2; i >= 1; --i) {
        // A copy, because TakeOff erases the very element a reference would point to.
        std::string r = skin[i];
        TakeOff(r);
        UnlockAnyMatching(r);
      }
    }
  } else if (worn.size() == 2) {
    // The only other worn item; the new one sits at index 1. Unlike fashionSkin, this list is
    // handled without a base at the front.
    std::string r = worn[0];
    if (IsSet(r)) {
      UnlockMatching(SetPart(), r);
      TakeOff(r);
    } else if (IsQuan(partName) && IsVay(r)) {
      UnlockMatching(VayPart(), r);
      TakeOff(r);
    } else if (IsVay(partName) && IsQuan(r)) {
      UnlockMatching(QuanPart(), r);
      TakeOff(r);
    }
  } else if (IsQuan(partName) || IsVay(partName)) {
    bool quan = IsQuan(partName);
    // The decrement in the condition makes the first index size - 2, which skips the new item.
    // With only one item worn the loop does not run.
    for (std::size_t i = worn.size() - 1; i-- > 0;) {
      std::string r = worn[i];
      if (quan ? !IsVay(r) : !IsQuan(r)) continue;
      TakeOff(r);
      UnlockMatching(quan ? VayPart() : QuanPart(), r);
      // At most one clashing item comes off, the one put on most recently.
      break;
    }
  }
  Save();
}

std::vector<std::string> Wardrobe::FashionSelect(std::vector<std::string> list, const std::string& partName,
                                                 const std::string& slotName) const {
  // The item of the same part worn so far makes way.
  auto same = std::find_if(list.begin(), list.end(), [&](const std::string& e) { return Has(e, partName); });
  if (same != list.end()) list.erase(same);
  list.push_back(GetSkinName(partName, slotName));

  if (IsSet(partName) && list.size() > 2) {
    // Keeps the first entry and the new set: [base, a, b, set] becomes [base, set].
    list.erase(list.begin() + 1, list.end() - 1);
  } else if (list.size() == 3) {
    // With the base at index 0 and the new item at index 2, this is the only item that can clash.
    const std::string& e = list[1];
    if (IsSet(e) || (IsQuan(partName) && IsVay(e)) || (IsVay(partName) && IsQuan(e))) list.erase(list.begin() + 1);
  } else if (IsQuan(partName) || IsVay(partName)) {
    bool quan = IsQuan(partName);
    // For a list of one, size - 2 wraps round to a huge number, and the second test then ends the
    // loop before it indexes anything. Index 0 is left out as the base.
    for (std::size_t i = list.size() - 2; i >= 1 && i < list.size(); --i) {
      if (quan ? IsVay(list[i]) : IsQuan(list[i])) {
        list.erase(list.begin() + std::ptrdiff_t(i));
        break;
      }
    }
  }
  return list;
}

std::string Wardrobe::RecordJson() const { return engine::Json(_record).dump(); }

FashionPart* Wardrobe::PartAt(std::size_t group, std::size_t part) {
  if (group >= _data.groups.size()) return nullptr;
  auto& parts = _data.groups[group].fashionParts;
  return part < parts.size() ? &parts[part] : nullptr;
}

FashionPart* Wardrobe::SetPart() { return _data.groups.empty() ? nullptr : PartAt(_data.groups.size() - 1, 0); }
// Found by position, not by name: reordering group 2 or its parts would make FashionUsing unlock
// items in the wrong part.
FashionPart* Wardrobe::QuanPart() { return PartAt(2, 1); }
FashionPart* Wardrobe::VayPart() { return PartAt(2, 2); }

// The first item whose slotName occurs in the skin name is unlocked. With no such part nothing
// happens, and the caller still takes the skin off.
void Wardrobe::UnlockMatching(FashionPart* part, const std::string& skin) {
  if (!part) return;
  for (Fashion& item : part->fashions)
    if (Has(skin, item.slotName)) {
      item.state = DataState::Unlocked;
      return;
    }
}

// Used when the part is not known beforehand, so the part name has to match as well as the slot.
void Wardrobe::UnlockAnyMatching(const std::string& skin) {
  for (FashionPartGroup& group : _data.groups)
    for (FashionPart& part : group.fashionParts)
      for (Fashion& item : part.fashions)
        if (Has(skin, part.partName) && Has(skin, item.slotName)) {
          item.state = DataState::Unlocked;
          return;
        }
}

void Wardrobe::TakeOff(const std::string& skin) {
  EraseFirst(_record.fashionSkin, skin);
  EraseFirst(_record.fashionUsing, skin);
}

void Wardrobe::Save() {
  // Hands over the whole record each time; without a saver the change lives only in memory.
  if (_saver) _saver(RecordJson());
}
