#pragma once
// The food shop: paged slots over every food and medicine, bought one unit a tap with coins,
// gems or a house-ad video, and a video for free coins.
#include "shared/panels/panel_virtual.h"

class FoodShop : public PanelVirtual {
 public:
  // Turns to `value` (pages count from 1) and prepares the shop; run at every opening.
  void JumpToTab(int value);
  int Page() const { return _page; }

 private:
  int _page = 1;
};
