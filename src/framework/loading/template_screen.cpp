/*
 * Turns a loaded template into a live screen under a parent object and hands it to the caller. The
 * work happens in the loader's completion callback, so it may run well after the request.
 */
#include "framework/loading/template_screen.h"

#include "framework/loading/asset_object_loader.h"
#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/scene/world.h"

void MakeFromTemplate(const std::string& asset, engine::Ref<engine::Object> parent, Callback<engine::Object&> made) {
  AssetObjectLoader* loader = AssetObjectLoader::Instance;
  if (!loader) {
    engine::Log::Warning("No AssetObjectLoader in the scene: " + asset + " cannot be made");
    return;
  }
  loader->LoadFromFileWithLoading(asset, [asset, parent, made = std::move(made)](engine::AssetHandle handle) {
    auto& eng = engine::Engine::Current();
    // Looked up on arrival, not at the request, because the parent may be destroyed while the
    // template loads.
    engine::Object* holder = parent.Get();
    engine::Object* screen = holder ? eng.world().Instantiate(handle->data, holder) : nullptr;
    // The instance is a copy: the template need not stay loaded.
    eng.assets().Release(handle);
    if (!screen) {
      // A vanished parent is an ordinary case and passes silently; the warning is for a template
      // that failed to instantiate.
      if (holder) engine::Log::Warning("Template " + asset + " made no screen");
      return;
    }
    Invoke(made, *screen);
  });
}

void DiscardTemplateScreen(const std::string& asset, engine::Object& screen) {
  engine::Log::Warning("Template " + asset + " lacks the component its screen needs; dropped");
  DestroyScreen(screen);
}

void DestroyScreen(engine::Object& screen) { screen.world().Destroy(screen); }
