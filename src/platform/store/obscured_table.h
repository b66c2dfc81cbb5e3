#pragma once
// The table of the game's own saved values: keys in clear, values as checksummed obscured
// blobs (see ObscureCodec). Keys stay readable so the file can be inspected and a damaged row
// can be named in the log; the checksum covers the key name, so rows cannot be swapped.
#include "platform/store/obscure_codec.h"
#include "platform/store/pref_table.h"

namespace engine {

class ObscuredTable final : public PrefTable {
 public:
  explicit ObscuredTable(std::string_view obscureKey) : codec_(obscureKey) {}

  const char* Name() const override;
  int Load(sqlite3* db, PrefMap& into) const override;
  int Put(sqlite3* db, std::string_view key, const PrefValue& value) const override;

 private:
  ObscureCodec codec_;
};

}  // namespace engine
