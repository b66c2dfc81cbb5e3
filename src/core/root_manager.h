#pragma once
// The developer switches of the run: test adverts, instant reward videos, test currency, a
// silenced log and the showcase mode for recording footage. The editor fields are the
// template's values (all off); the settings file and the command line override them for a run,
// so no build carries a switch that is on.
#include "framework/singleton.h"

class RootManager : public Singleton<RootManager> {
 public:
  bool isTestAD = false;           // no interstitial, no banner
  bool isTestVideoReward = false;  // every reward video succeeds at once
  bool isTestCoin = false;         // empty balances default to 999999 coins and gems
  bool isDisableLog = false;       // the engine log is off
  bool isMarketing = false;        // showcase mode: the test switches on, the log on, no tutorial

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;

  // The switches of the running RootManager. It comes with the plugins scene: a scene opened on
  // its own that holds none runs with every switch off.
  static bool TestAd() { return Instance && Instance->isTestAD; }
  static bool TestVideoReward() { return Instance && Instance->isTestVideoReward; }
  static bool TestCoin() { return Instance && Instance->isTestCoin; }
  static bool Marketing() { return Instance && Instance->isMarketing; }
};
