#pragma once
// A screen made from a loaded template: it tells its loader when it goes, so the loader's
// handle can be released then.
#include "framework/callback.h"

class IAssetObject {
 public:
  virtual ~IAssetObject() = default;
  virtual void AddOnDestroyListener(Callback<> callback) = 0;
};
