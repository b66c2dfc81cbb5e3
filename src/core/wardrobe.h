#pragma once
// The wardrobe rules over the catalogue and the saved record: buying, wearing, taking off and
// trying on, and which items push others off. A set replaces everything, anything replaces a
// set, and trousers ("Quan") and skirts ("Vay") exclude each other. Matching is by substring,
// which is why the catalogue's names must not be contained in one another.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/fashion.h"

class Wardrobe {
 public:
  static constexpr const char* KeyFashion = "Fashion";
  using Saver = std::function<void(const std::string& json)>;

  Wardrobe() = default;
  // `editorRecord` is the record used before anything is saved; its look starts with the base skin.
  Wardrobe(::FashionData data, FashionDataSave editorRecord) : _data(std::move(data)), _record(std::move(editorRecord)) {}

  // Every change is written at once through `saver` as the record's JSON.
  void SetSaver(Saver saver) { _saver = std::move(saver); }

  // Takes the saved record (if any) and marks the catalogue from it. A damaged record keeps the
  // editor record for what cannot be read, with a warning.
  void InitializeFashion(const std::optional<std::string>& saved);

  const ::FashionData& FashionData() const { return _data; }
  ::FashionData& MutableFashionData() { return _data; }
  const FashionDataSave& Record() const { return _record; }
  const std::vector<std::string>& FashionSkin() const { return _record.fashionSkin; }

  static std::string GetSkinName(std::string_view partName, std::string_view slotName);
  static bool IsSet(std::string_view partName);
  static bool IsQuan(std::string_view partName);
  static bool IsVay(std::string_view partName);

  void FashionPartClick(const std::string& partName);
  void FashionUnlock(const std::string& partName, const std::string& slotName);
  void FashionClear(const std::string& partName, const std::string& slotName);
  void FashionUsing(const std::string& partName, const std::string& slotName);
  // The same push-off rules on a preview list; nothing is saved and no state changes.
  std::vector<std::string> FashionSelect(std::vector<std::string> fashionSkin, const std::string& partName,
                                         const std::string& slotName) const;

  std::string RecordJson() const;

 private:
  // The fixed places of the catalogue the rules rely on; null when the catalogue lacks them.
  FashionPart* SetPart();
  FashionPart* QuanPart();
  FashionPart* VayPart();
  FashionPart* PartAt(std::size_t group, std::size_t part);
  // Marks Unlocked the first item of `part` whose slot name occurs in `skin`.
  static void UnlockMatching(FashionPart* part, const std::string& skin);
  // Marks Unlocked the first item anywhere whose part and slot names both occur in `skin`.
  void UnlockAnyMatching(const std::string& skin);
  // Removes the first occurrence of `skin` from the look and from the worn list.
  void TakeOff(const std::string& skin);
  void Save();

  ::FashionData _data;
  FashionDataSave _record;
  Saver _saver;
};
