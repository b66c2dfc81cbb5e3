/*
 * Answers the field declarations from the entry and notes each name asked for, so ReportUnknown is
 * meaningful only after the component's Fields has run.
 */
#include "platform/scene/field_reader.h"

namespace engine {

const Json* FieldReader::In(std::string_view name) {
  declared_.emplace(name);
  if (!fields_.is_object()) return nullptr;
  auto it = fields_.find(std::string(name));
  return it == fields_.end() ? nullptr : &*it;
}

void FieldReader::Later(std::string path, std::function<void(Object*, const std::string&)> assign) {
  // Owns copies of the resolver and the path, so the deferred work does not need this reader to be
  // alive.
  auto run = [resolve = resolve_, path = std::move(path), assign = std::move(assign)] { assign(resolve(path), path); };
  if (defer_) defer_(std::move(run));
  else run();
}

void FieldReader::ReportUnknown(std::string_view what) const {
  if (!fields_.is_object()) return;
  for (auto& [key, value] : fields_.items()) {
    if (key == "type" || key == "enabled" || declared_.count(key)) continue;
    Log::Warning("Unknown field " + Describe(key) + " in " + std::string(what) + ": ignored");
  }
}

}  // namespace engine
