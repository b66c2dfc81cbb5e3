#pragma once
// The grown-ups' way to keep the save outside the game and bring it back. In a browser the save
// lives in the site's storage, which the browser may clear: the export is a download the parent
// keeps, the import a file the parent picks (the page's side is in web/page.js). On a desktop
// the export is a file beside the save, and a file is brought in with the driver's
// `save import FILE`.
#include <string>

namespace engine {

class PrefDatabase;

class SaveTransfer {
 public:
  virtual ~SaveTransfer() = default;
  // Writes the save as one file ("purrloft-YYYYMMDD-HHMMSS.purrsave"); in a browser the page
  // offers it as a download. Its name, or empty (after logging) when it could not be written.
  virtual std::string Export() = 0;
  // Asks the parent for a save file to bring in: in a browser the page's file picker, after which
  // the page starts the game again on it (PrefDatabase::StagedImportPath). False where no file
  // can be chosen from inside the game.
  virtual bool ChooseImport() = 0;
};

// The save file of the running game.
class DatabaseSaveTransfer final : public SaveTransfer {
 public:
  explicit DatabaseSaveTransfer(PrefDatabase& db) : db_(db) {}
  std::string Export() override;
  bool ChooseImport() override;

 private:
  PrefDatabase& db_;
};

}  // namespace engine
