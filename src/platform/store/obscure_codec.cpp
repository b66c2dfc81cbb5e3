/*
 * Turns a preference value into a tag and bytes, takes a keyed checksum of that plain form, then
 * XORs it with a keystream; decoding undoes the steps in reverse and gives nullopt as soon as one
 * does not fit. Both hashes mix in the entry's key name, and their two keys are derived from one
 * obscuring key under different labels. Nothing random goes in, so the same key and value give the
 * same blob.
 */
#include "platform/store/obscure_codec.h"

#include <cstring>

#include "platform/base/std_compat.h"

namespace engine {

namespace {

constexpr std::uint8_t kFormat = 1;
constexpr std::size_t kChecksumSize = 8;

enum Tag : std::uint8_t { kTagInt = 1, kTagFloat = 2, kTagString = 3 };

void AppendLe(std::vector<std::uint8_t>& out, std::uint64_t v, int bytes) {
  // Lowest byte first whatever the machine's order: 0x0102 written as 2 bytes becomes 02 01.
  for (int i = 0; i < bytes; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}

std::uint64_t ReadLe(std::span<const std::uint8_t> in, std::size_t at, int bytes) {
  std::uint64_t v = 0;
  // There is no range check here, so the caller must know that at + bytes lies within `in`.
  for (int i = 0; i < bytes; ++i) v |= std::uint64_t(in[at + i]) << (8 * i);
  return v;
}

// The key name with its length in front, so (key, payload) pairs cannot be re-split.
void AppendKeyName(std::vector<std::uint8_t>& out, std::string_view key) {
  AppendLe(out, key.size(), 8);
  out.insert(out.end(), key.begin(), key.end());
}

// Type tag followed by the value bytes (ints and floats as 4 little-endian bytes).
std::vector<std::uint8_t> Serialize(const PrefValue& value) {
  std::vector<std::uint8_t> out;
  if (const int* i = std::get_if<int>(&value)) {
    out.push_back(kTagInt);
    // The unsigned cast keeps the bit pattern of negative numbers: -2 is stored as FE FF FF FF.
    AppendLe(out, std::uint32_t(*i), 4);
  } else if (const float* f = std::get_if<float>(&value)) {
    out.push_back(kTagFloat);
    AppendLe(out, BitCast<std::uint32_t>(*f), 4);
  } else {
    const std::string& s = std::get<std::string>(value);
    out.push_back(kTagString);
    out.insert(out.end(), s.begin(), s.end());
  }
  return out;
}

std::optional<PrefValue> Deserialize(std::span<const std::uint8_t> plain) {
  if (plain.empty()) return std::nullopt;
  const std::size_t n = plain.size() - 1;
  switch (plain[0]) {
    case kTagInt:
      if (n != 4) return std::nullopt;
      return PrefValue(BitCast<int>(std::uint32_t(ReadLe(plain, 1, 4))));
    case kTagFloat:
      if (n != 4) return std::nullopt;
      return PrefValue(BitCast<float>(std::uint32_t(ReadLe(plain, 1, 4))));
    case kTagString:
      return PrefValue(std::string(reinterpret_cast<const char*>(plain.data() + 1), n));
    default:
      return std::nullopt;
  }
}

}  // namespace

ObscureCodec::ObscureCodec(std::string_view obscureKey)
    : streamKey_(DeriveSipKey(obscureKey, "purrloft.store.stream")),
      checksumKey_(DeriveSipKey(obscureKey, "purrloft.store.checksum")) {}

void ObscureCodec::ApplyKeystream(std::string_view key, std::span<std::uint8_t> bytes) const {
  std::vector<std::uint8_t> block;
  AppendKeyName(block, key);
  const std::size_t counterAt = block.size();
  block.resize(counterAt + 8);
  // Each 8 bytes get their own pad from the block number: 10 bytes use counter 0 for bytes 0 to 7
  // and counter 1 for the last two. XOR undoes itself, so Encode and Decode share this loop.
  for (std::size_t start = 0; start < bytes.size(); start += 8) {
    const std::uint64_t counter = start / 8;
    for (int i = 0; i < 8; ++i) block[counterAt + i] = std::uint8_t(counter >> (8 * i));
    const std::uint64_t pad = SipHash24(streamKey_, block);
    for (std::size_t i = start; i < bytes.size() && i < start + 8; ++i) {
      bytes[i] ^= std::uint8_t(pad >> (8 * (i - start)));
    }
  }
}

std::uint64_t ObscureCodec::Checksum(std::string_view key, std::span<const std::uint8_t> plain) const {
  std::vector<std::uint8_t> input;
  AppendKeyName(input, key);
  input.push_back(kFormat);
  input.insert(input.end(), plain.begin(), plain.end());
  return SipHash24(checksumKey_, input);
}

PrefBlob ObscureCodec::Encode(std::string_view key, const PrefValue& value) const {
  std::vector<std::uint8_t> plain = Serialize(value);
  // Taken before ApplyKeystream, which overwrites `plain` in place.
  const std::uint64_t sum = Checksum(key, plain);
  PrefBlob blob;
  blob.reserve(1 + plain.size() + kChecksumSize);
  blob.push_back(kFormat);
  ApplyKeystream(key, plain);
  blob.insert(blob.end(), plain.begin(), plain.end());
  AppendLe(blob, sum, kChecksumSize);
  return blob;
}

std::optional<PrefValue> ObscureCodec::Decode(std::string_view key, std::span<const std::uint8_t> blob) const {
  // The smallest blob is 10 bytes, an empty string's tag between format and checksum. The size
  // test also keeps the subtractions below from going under zero.
  if (blob.size() < 1 + 1 + kChecksumSize || blob[0] != kFormat) return std::nullopt;
  std::vector<std::uint8_t> plain(blob.begin() + 1, blob.end() - kChecksumSize);
  ApplyKeystream(key, plain);
  if (Checksum(key, plain) != ReadLe(blob, blob.size() - kChecksumSize, kChecksumSize)) return std::nullopt;
  return Deserialize(plain);
}

}  // namespace engine
