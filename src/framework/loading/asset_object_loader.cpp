/*
 * Loads templates in routines tied to this component. Both public entries share Load, which starts
 * the asynchronous request, waits until its callback has filled a shared result and then passes
 * the handle on; they differ only in whether the overlay is shown meanwhile.
 */
#include "framework/loading/asset_object_loader.h"

#include <memory>

#include "platform/engine/engine.h"
#include "platform/routine/waits.h"
#include "platform/scene/fields.h"

void AssetObjectLoader::Fields(engine::FieldVisitor& v) { v.Field("canvas", canvas); }

void AssetObjectLoader::Start() {
  gameObject().world().MarkPersistent(gameObject());
  if (auto* c = canvas.Get()) c->SetActive(false);
}

void AssetObjectLoader::LoadFromFile(std::string assetReference, Callback<engine::AssetHandle> onComplete) {
  engine::RoutineScheduler::Current().Start(Load(std::move(assetReference), std::move(onComplete), false), this);
}

void AssetObjectLoader::LoadFromFileWithLoading(std::string assetReference, Callback<engine::AssetHandle> onComplete) {
  engine::RoutineScheduler::Current().Start(Load(std::move(assetReference), std::move(onComplete), true), this);
}

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references could dangle after the first wait.
engine::Routine AssetObjectLoader::Load(std::string assetReference, Callback<engine::AssetHandle> onComplete,
                                        bool overlay) {
  if (overlay)
    if (auto* c = canvas.Get()) c->SetActive(true);
  struct Result {
    bool done = false;
    engine::AssetHandle handle;
  };
  // Owned jointly with the asset callback, so the callback still has somewhere to write if this
  // routine ends first.
  auto result = std::make_shared<Result>();
  engine::Engine::Current().assets().LoadAsync(assetReference, [result](engine::AssetHandle h) {
    result->done = true;
    result->handle = std::move(h);
  });
  engine::WaitUntil finished{[result] { return result->done; }};
  co_await finished;
  // Done before the handle is checked, so a failed load takes the overlay down too.
  if (overlay)
    if (auto* c = canvas.Get()) c->SetActive(false);
  if (!result->handle) {
    engine::Log::Warning("Asset Null " + assetReference);
    co_return;
  }
  if (onComplete) onComplete(result->handle);
  engine::Log::Info("Complete load " + result->handle->name);
}
