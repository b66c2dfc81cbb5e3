#pragma once
// Put on the root of a template loaded through AssetObjectLoader: it runs the listeners when
// its screen is destroyed, so whoever loaded the template releases it then.
#include <vector>

#include "framework/loading/i_asset_object.h"
#include "platform/scene/component.h"

class AssetObject : public engine::Component, public IAssetObject {
 public:
  void AddOnDestroyListener(Callback<> callback) override { _onDestroy.push_back(std::move(callback)); }
  void OnDestroy() override {
    auto listeners = std::move(_onDestroy);
    _onDestroy.clear();
    for (auto& cb : listeners) Invoke(cb);
  }

 private:
  std::vector<Callback<>> _onDestroy;
};
