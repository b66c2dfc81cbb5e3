#pragma once
// Turns a preference value into the blob the obscured store keeps, and back. A blob is
//   [format 1] [type tag + value bytes, XOR'd with a keystream] [8-byte keyed checksum]
// where the keystream and the checksum both depend on the obscuring key and on the entry's
// key name, so a blob cannot be read by eye, edited, or copied to another key unnoticed.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/store/pref_map.h"
#include "platform/store/siphash.h"

namespace engine {

using PrefBlob = std::vector<std::uint8_t>;

class ObscureCodec {
 public:
  explicit ObscureCodec(std::string_view obscureKey);

  PrefBlob Encode(std::string_view key, const PrefValue& value) const;
  // nullopt when the blob was not written by this codec for this key (edited, truncated,
  // moved from another key, or written with another obscuring key).
  std::optional<PrefValue> Decode(std::string_view key, std::span<const std::uint8_t> blob) const;

 private:
  void ApplyKeystream(std::string_view key, std::span<std::uint8_t> bytes) const;
  std::uint64_t Checksum(std::string_view key, std::span<const std::uint8_t> plain) const;

  SipKey streamKey_;
  SipKey checksumKey_;
};

}  // namespace engine
