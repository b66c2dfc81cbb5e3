/*
 * Checks that a record declared with PURR_JSON_RECORD is written and read field by field, and that
 * bad input comes back as an empty result with a warning.
 */
#include <gtest/gtest.h>

#include "platform/base/json.h"

namespace {
// The initial values double as the defaults for fields that the JSON leaves out.
struct Outfit {
  std::string skin = "Body/Body";
  int count = 0;
  std::vector<int> parts;
  float weight = 1.5f;
};
PURR_JSON_RECORD(Outfit, skin, count, parts, weight)
}  // namespace

TEST(Json, RecordsKeepDeclarationOrderAndDefaultMissingFields) {
  Outfit o{"Mu/Red", 3, {1, 2}, 2.0f};
  EXPECT_EQ(engine::ToJsonString(o), R"({"skin":"Mu/Red","count":3,"parts":[1,2],"weight":2.0})");
  auto back = engine::FromJson<Outfit>(*engine::ParseJson(R"({"count":7})"));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->count, 7);
  EXPECT_EQ(back->skin, "Body/Body");
}

TEST(Json, WrongTypesAndMalformedTextAreRefusedNotThrown) {
  engine::ScopedLog log;
  EXPECT_FALSE(engine::ParseJson("{\"count\": 3"));
  EXPECT_FALSE(engine::FromJson<Outfit>(*engine::ParseJson(R"({"count":"three"})")));
  EXPECT_FALSE(engine::FromJson<engine::Color>(engine::Json("#12345")));
  // The digits are red, green, blue, alpha, so both 80 pairs give 128 / 255.
  auto c = engine::FromJson<engine::Color>(engine::Json("#ff800080"));
  ASSERT_TRUE(c);
  EXPECT_NEAR(c->g, 128 / 255.0f, 1e-6);
  EXPECT_NEAR(c->a, 128 / 255.0f, 1e-6);
  // The unclosed object, the text for a number and the five-digit colour warn once each; the valid
  // colour adds nothing.
  EXPECT_EQ(log.log().Entries().size(), 3u) << "each refusal is warned";
}
