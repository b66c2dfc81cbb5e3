/*
 * Tries all four flag pairs: only false with true leads to World, the rest to Home.
 */
#include "shared/hub_scene.h"

#include <gtest/gtest.h>

TEST(HubScene, AGameLeadsBackToTheHubItCameFromTheHomeWhileTheTownIsNotPlayable) {
  EXPECT_STREQ(HubScene(true, true), "Home");
  EXPECT_STREQ(HubScene(false, true), "World");
  EXPECT_STREQ(HubScene(false, false), "Home");
  EXPECT_STREQ(HubScene(true, false), "Home");
}
