// The parent's ads choice as the plain store keeps it: each choice reads back as saved, and a
// value the game does not know reads as the default with a warning, never as fewer ads.
#include "services/ads/ads_choice.h"
#include "services/ads/ads_fixture.h"

namespace {

using namespace ads_test;

TEST(AdsChoice, EachChoiceReadsBackAndAnUnknownOneReadsAsDesigned) {
  AdsRun run({});
  EXPECT_EQ(SavedAdsChoice(), AdsChoice::AsDesigned) << "nothing saved";
  for (AdsChoice c : {AdsChoice::Fewer, AdsChoice::OnlyVideos, AdsChoice::AsDesigned}) {
    SaveAdsChoice(c);
    EXPECT_EQ(SavedAdsChoice(), c) << AdsChoiceName(c);
  }
  run.plain->SetString(kAdsChoiceKey, "lots of ads please");
  EXPECT_EQ(SavedAdsChoice(), AdsChoice::AsDesigned);
  ASSERT_FALSE(run.eng->log().Entries().empty());
  EXPECT_EQ(run.eng->log().Entries().back().level, engine::LogLevel::Warning);
}

}  // namespace
