/*
 * Hashes bytes under a two-word key and derives such keys from text. SipHash24 mixes the key into
 * four state words, absorbs the data in eight-byte words and folds the state into one number.
 * DeriveSipKey calls it once for each key half.
 */
#include "platform/store/siphash.h"

#include <bit>
#include <cstddef>
#include <vector>

namespace engine {

namespace {

struct SipState {
  std::uint64_t v0, v1, v2, v3;

  void Round() {
    v0 += v1; v1 = std::rotl(v1, 13); v1 ^= v0; v0 = std::rotl(v0, 32);
    v2 += v3; v3 = std::rotl(v3, 16); v3 ^= v2;
    v0 += v3; v3 = std::rotl(v3, 21); v3 ^= v0;
    v2 += v1; v1 = std::rotl(v1, 17); v1 ^= v2; v2 = std::rotl(v2, 32);
  }

  void Absorb(std::uint64_t m) {
    v3 ^= m;
    Round();
    Round();
    v0 ^= m;
  }
};

std::uint64_t ReadLe64(const std::uint8_t* p, std::size_t n) {
  std::uint64_t m = 0;
  // Shifting bytes into place gives the same word on any machine byte order; n must not exceed 8.
  for (std::size_t i = 0; i < n; ++i) m |= std::uint64_t(p[i]) << (8 * i);
  return m;
}

}  // namespace

std::uint64_t SipHash24(const SipKey& key, std::span<const std::uint8_t> data) {
  SipState s{key.k0 ^ 0x736f6d6570736575ull, key.k1 ^ 0x646f72616e646f6dull,
             key.k0 ^ 0x6c7967656e657261ull, key.k1 ^ 0x7465646279746573ull};
  const std::size_t full = data.size() / 8 * 8;
  for (std::size_t i = 0; i < full; i += 8) s.Absorb(ReadLe64(data.data() + i, 8));
  std::uint64_t last = ReadLe64(data.data() + full, data.size() - full);
  // This word is absorbed even with no bytes left over. For 11 bytes, three fill the low end and
  // the top byte holds 11.
  s.Absorb(last | (std::uint64_t(data.size() & 0xff) << 56));
  s.v2 ^= 0xff;
  for (int i = 0; i < 4; ++i) s.Round();
  return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}

SipKey DeriveSipKey(std::string_view secret, std::string_view label) {
  auto half = [&](char which) {
    std::vector<std::uint8_t> input(label.begin(), label.end());
    // This character is all that differs between the inputs of the two halves.
    input.push_back(std::uint8_t(which));
    input.insert(input.end(), secret.begin(), secret.end());
    return SipHash24(SipKey{}, input);
  };
  return SipKey{half('0'), half('1')};
}

}  // namespace engine
