#pragma once
// Makes a screen (a panel, a popup) from its template under the loading overlay, as a child of
// `parent`. `made` gets the new object; it is not called when the template is missing (the
// loader logs it) or when `parent` is gone by the time the template arrives.
#include <string>

#include "framework/callback.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

void MakeFromTemplate(const std::string& asset, engine::Ref<engine::Object> parent, Callback<engine::Object&> made);

// Logs that the screen made from `asset` lacks what its caller needs, and destroys it.
void DiscardTemplateScreen(const std::string& asset, engine::Object& screen);
void DestroyScreen(engine::Object& screen);

// The same for a screen whose root carries a component T: `made` gets that component, and a
// template without one is logged and destroyed.
template <class T>
void MakeFromTemplate(const std::string& asset, engine::Ref<engine::Object> parent, Callback<T&> made) {
  MakeFromTemplate(asset, std::move(parent), [asset, made = std::move(made)](engine::Object& o) {
    if (T* t = o.GetComponent<T>()) {
      Invoke(made, *t);
      return;
    }
    DiscardTemplateScreen(asset, o);
  });
}

// Keeps `made` in `slot`, the screen a scene holds on to, unless an earlier request already
// filled it: then `made` came from a second request that raced through the overlay and is
// destroyed. True when `made` was kept.
template <class Slot, class T>
bool KeepFirstScreen(engine::Ref<Slot>& slot, T& made) {
  if (slot) {
    DestroyScreen(made.gameObject());
    return false;
  }
  slot = engine::Ref<Slot>(&made);
  return true;
}

