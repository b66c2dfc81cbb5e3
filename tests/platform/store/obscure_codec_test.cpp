/*
 * Checks the keyed hash against known results, then that an encoded value decodes only when its
 * bytes, its key name and the obscuring key are all unchanged.
 */
#include "platform/store/obscure_codec.h"

#include <gtest/gtest.h>

#include <numeric>

#include "platform/store/siphash.h"

namespace {

using engine::ObscureCodec;
using engine::PrefValue;

// The reference vectors of SipHash-2-4: key 00..0f, messages 00..(n-1).
TEST(SipHash, MatchesReferenceVectors) {
  // Key bytes are packed lowest first, so byte 00 is the low end of the first half.
  const engine::SipKey key{0x0706050403020100ull, 0x0f0e0d0c0b0a0908ull};
  std::vector<std::uint8_t> msg(15);
  std::iota(msg.begin(), msg.end(), 0);
  EXPECT_EQ(engine::SipHash24(key, {}), 0x726fdb47dd0e0e31ull);
  EXPECT_EQ(engine::SipHash24(key, msg), 0xa129ca6149be45e5ull);
}

TEST(ObscureCodec, EveryFlippedBitIsCaught) {
  const ObscureCodec codec("key");
  for (const PrefValue& v : {PrefValue(450), PrefValue(2.5f), PrefValue(std::string("Hat/Red"))}) {
    const engine::PrefBlob blob = codec.Encode("Coin", v);
    // The untouched blob must decode first, or the refusals below would prove nothing.
    ASSERT_EQ(codec.Decode("Coin", blob), v);
    for (std::size_t byte = 0; byte < blob.size(); ++byte) {
      for (int bit = 0; bit < 8; ++bit) {
        // A fresh copy each time keeps the damage to exactly one bit.
        engine::PrefBlob bad = blob;
        bad[byte] ^= std::uint8_t(1u << bit);
        EXPECT_FALSE(codec.Decode("Coin", bad)) << "byte " << byte << " bit " << bit;
      }
    }
  }
}

TEST(ObscureCodec, BlobBelongsToItsKeyAndObscuringKey) {
  const ObscureCodec codec("key");
  const engine::PrefBlob blob = codec.Encode("Coin", PrefValue(450));
  EXPECT_FALSE(codec.Decode("Gem", blob));
  EXPECT_FALSE(ObscureCodec("other key").Decode("Coin", blob));
  // The keystream follows the key name, so equal values under two keys look unrelated.
  EXPECT_NE(codec.Encode("Gem", PrefValue(450)), blob);
}

}  // namespace
