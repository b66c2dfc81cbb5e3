/*
 * Turns a food type into the path of its drawing, with one shared picture for nameless, empty or
 * undrawn types.
 */
#include "shared/food_icon.h"

#include <filesystem>

#include "platform/base/asset_file.h"
#include "platform/engine/engine.h"

std::string FoodIcon(FoodType type) {
  std::string name(FoodTypeName(type));
  if (name.empty() || type == FoodType::Empty) return kFoodIconFallback;
  std::string path = "art/food/" + name + ".svg";
  // Without an engine there is no asset folder to look in, so the path is returned unchecked.
  if (!engine::Engine::HasCurrent()) return path;
  std::error_code ec;
  // Given an error code, exists reports a failed lookup as missing instead of throwing.
  if (std::filesystem::exists(engine::AssetPath(engine::Engine::Current().settings().assetDir, path), ec)) return path;
  return kFoodIconFallback;
}
