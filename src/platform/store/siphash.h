#pragma once
// SipHash-2-4: a keyed 64-bit hash. The obscured store uses it for its checksums and to
// derive its keystream, so neither can be recomputed without the obscuring key.
#include <cstdint>
#include <span>
#include <string_view>

namespace engine {

struct SipKey {
  std::uint64_t k0 = 0;
  std::uint64_t k1 = 0;
};

std::uint64_t SipHash24(const SipKey& key, std::span<const std::uint8_t> data);

// A 128-bit key drawn from a secret text, distinct for each label.
SipKey DeriveSipKey(std::string_view secret, std::string_view label);

}  // namespace engine
