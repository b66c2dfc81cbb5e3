#pragma once
// Loads ready-made screens (tutorial, panels, popups) from templates on demand, optionally
// under a blocking overlay. A template that fails to load is logged and its completion never
// runs, so the caller's screen simply does not open.
#include <string>

#include "framework/callback.h"
#include "framework/singleton.h"
#include "platform/engine/asset_loader.h"
#include "platform/routine/routine.h"
#include "platform/scene/ref.h"

class AssetObjectLoader : public SingletonLate<AssetObjectLoader> {
 public:
  engine::Ref<engine::Object> canvas;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;

  void LoadFromFile(std::string assetReference, Callback<engine::AssetHandle> onComplete);
  void LoadFromFileWithLoading(std::string assetReference, Callback<engine::AssetHandle> onComplete);

 private:
  engine::Routine Load(std::string assetReference, Callback<engine::AssetHandle> onComplete, bool overlay);
};
