// The manager's own settings: the application key, the app-open unit and the under-age tag come
// from the run's settings over the template's, and garbled ones keep the template's.
#include "services/ads/ads_fixture.h"

namespace {

using namespace ads_test;

AdsSetup WithSettings(const char* json) {
  AdsSetup s;
  s.game = engine::Json::parse(json);
  return s;
}

TEST(AdsSettings, TheRunsSettingsChooseTheKeyTheUnitAndTheUnderAgeTag) {
  // "NO" stands for having no app-open unit, so IsAdAvailable stays false even after ten more
  // frames, while the key and the tag reach the services themselves.
  AdsRun run(WithSettings(R"({"ads": {"appKey": "k-test", "appOpenAdUnit": "NO", "tagForUnderAgeOfConsent": true}})"));
  run.Settle();
  EXPECT_EQ(run.house->AppKey(), "k-test");
  EXPECT_TRUE(run.consent->LastParameters().tagForUnderAgeOfConsent);
  run.Frames(10);
  EXPECT_FALSE(run.ads->IsAdAvailable()) << "no app-open unit set";
}

TEST(AdsSettings, WithoutSettingsTheTemplatesValuesHoldAndTheTagIsFalse) {
  AdsRun run({});
  run.Settle();
  EXPECT_EQ(run.house->AppKey(), "house-purrloft-android");
  EXPECT_FALSE(run.consent->LastParameters().tagForUnderAgeOfConsent);
  EXPECT_TRUE(run.ads->IsAdAvailable());
}

TEST(AdsSettings, GarbledSettingsAreWarnedAboutAndIgnored) {
  AdsRun run(WithSettings(R"({"ads": {"appKey": 5, "appOpenAdUnit": "", "tagForUnderAgeOfConsent": "yes"}})"));
  // The log is read without a Settle, so the warnings must already stand once the run is built;
  // the manager's fields are checked directly for the same reason.
  int warnings = 0;
  for (auto& e : run.eng->log().Entries())
    warnings += e.level == engine::LogLevel::Warning && e.message.find("Ads setting") != std::string::npos;
  // One warning for each bad value: a number as the key, an empty unit, and a string where a
  // boolean belongs.
  EXPECT_EQ(warnings, 3);
  EXPECT_EQ(run.ads->appKeyAndroid, "house-purrloft-android");
  EXPECT_EQ(run.ads->appOpenAdUnit, "house-app-open");
  EXPECT_FALSE(run.ads->tagForUnderAgeOfConsent);
}

TEST(AdsSettings, ARemoteValueThatIsNotAWholeNumberKeepsTheCurrentOne) {
  AdsRun run({R"({"AdSetting_time_normal": "soon", "Time_ResumeGame": 12.5, "CMP_RESET_GAME": "x"})"});
  run.Settle();
  // "soon" and "x" are text and 12.5 has a fraction, so 30, 10 and 600 stay as they were.
  EXPECT_EQ(run.ads->ADtimeNormal, 30);
  EXPECT_EQ(run.ads->Timer_Resume, 10) << "not even the default: the value sent is unusable";
  EXPECT_EQ(run.ads->Time_Reset_Cmp, 600);
}

}  // namespace
