// The save's row in the grown-ups' ads choice: its buttons hand the work to the run's save
// transfer (a download and a file picker in a browser), and without one a press is refused.
#include <gtest/gtest.h>

#include <algorithm>

#include "house_ad_fixture.h"
#include "platform/store/save_transfer.h"
#include "services/house_ads/ads_choice_panel.h"
#include "services/house_ads/grown_up_gate.h"

namespace {

struct CountingTransfer : engine::SaveTransfer {
  int exports = 0, imports = 0;
  std::string Export() override {
    ++exports;
    return "purrloft-test.purrsave";
  }
  bool ChooseImport() override {
    ++imports;
    return true;
  }
};

// The panel up behind a passed gate, as a parent reaches it.
void OpenPanel(HouseAdRun& run) {
  ASSERT_NE(AdsChoicePanel::Instance, nullptr);
  AdsChoicePanel::Instance->OpenBehindGate();
  run.Frames(2);
  GrownUpGate* gate = GrownUpGate::Instance;
  ASSERT_NE(gate, nullptr);
  const auto& choices = gate->Choices();
  const auto right = std::find(choices.begin(), choices.end(), gate->RightAnswer());
  gate->ButtonChoice(int(right - choices.begin()));
  run.Frames(2);
  ASSERT_TRUE(AdsChoicePanel::Instance->Shown());
}

TEST(SaveRow, KeepACopyExportsAndBringOneBackAsksForAFile) {
  CountingTransfer transfer;
  HouseAdRun run({}, "English", &transfer);
  OpenPanel(run);
  run.Tap("AdsChoice/Panel/Save/Export");
  EXPECT_EQ(transfer.exports, 1);
  run.Tap("AdsChoice/Panel/Save/Import");
  EXPECT_EQ(transfer.imports, 1);
  EXPECT_TRUE(AdsChoicePanel::Instance->Shown()) << "the panel stays for the rest of the choices";
}

TEST(SaveRow, WithoutASaveTransferThePressesAreRefusedAndNothingBreaks) {
  HouseAdRun run;
  OpenPanel(run);
  run.Tap("AdsChoice/Panel/Save/Export");
  run.Tap("AdsChoice/Panel/Save/Import");
  EXPECT_TRUE(AdsChoicePanel::Instance->Shown());
}

}  // namespace
