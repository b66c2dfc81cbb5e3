/*
 * Export picks a time-stamped name, has the database write itself there and, in a browser, hands
 * the finished file to the page. ChooseImport only asks for a file; it brings nothing in itself.
 */
#include "platform/store/save_transfer.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <ctime>
#include <filesystem>

#include "platform/base/log.h"
#include "platform/store/pref_database.h"

namespace engine {

namespace {

std::string ExportName() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return std::string("purrloft-") + stamp + ".purrsave";
}

}  // namespace

std::string DatabaseSaveTransfer::Export() {
  const std::string name = ExportName();
#ifdef __EMSCRIPTEN__
  const std::string path = "/tmp/" + name;
#else
  // A bare file name has an empty parent path, so the export then lands in the working directory.
  const std::string path = (std::filesystem::path(db_.Path()).parent_path() / name).string();
#endif
  if (!db_.ExportTo(path)) return {};
#ifdef __EMSCRIPTEN__
  EM_ASM({
    if (Module.purrOfferSave) Module.purrOfferSave(UTF8ToString($0), UTF8ToString($1));
  }, path.c_str(), name.c_str());
#endif
  return name;
}

bool DatabaseSaveTransfer::ChooseImport() {
#ifdef __EMSCRIPTEN__
  // True means only that the picker was asked for; a page without the hook gives 0.
  return EM_ASM_INT({
    if (!Module.purrPickSave) return 0;
    Module.purrPickSave();
    return 1;
  }) != 0;
#else
  Log::Info("Save import: bring a save file in with the driver's `save import FILE`");
  return false;
#endif
}

}  // namespace engine
