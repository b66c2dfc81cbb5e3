/*
 * Opens the save through a StoreSession, takes the list of backups once, and then either prints
 * that list or hands one entry's path to the database. The numbers printed and the number given to
 * restore index the same list. Whichever way it returns, the session's destructor saves both
 * stores and closes the file.
 */
#include "app/restore_backup.h"

#include <ostream>

#include "app/store_session.h"

namespace app {

int RestoreBackupCommand(const Options& options, std::ostream& out, std::ostream& err) {
  StoreSession session(options.storePath);
  engine::PrefDatabase& db = session.Open();
  const std::vector<engine::StoreBackup> backups = db.Backups();
  if (options.backupNumber == 0) {
    if (backups.empty()) {
      out << "No backups of " << db.Path() << " yet.\n";
      return 0;
    }
    out << "Backups of " << db.Path() << ", newest first (bring one back with --restore-backup N):\n";
    for (std::size_t i = 0; i < backups.size(); ++i) {
      out << "  " << i + 1 << "  " << engine::FriendlyTime(backups[i].taken) << "  " << backups[i].path << "\n";
    }
    return 0;
  }
  if (options.backupNumber > int(backups.size())) {
    err << "purrloft: there is no backup number " << options.backupNumber << " (" << backups.size()
        << " kept); --restore-backup alone lists them\n";
    return 2;
  }
  // The printed numbers count from 1 and the vector from 0, so number 1 is backups[0].
  const engine::StoreBackup chosen = backups[std::size_t(options.backupNumber - 1)];
  if (!db.RestoreBackup(chosen.path)) {
    err << "purrloft: could not bring back " << chosen.path
        << (db.Status().writable ? "" : ": " + db.Status().reason) << "\n";
    return 1;
  }
  out << "Brought back the backup from " << engine::FriendlyTime(chosen.taken)
      << "; the progress it replaced is kept as the newest backup.\n";
  return 0;
}

}  // namespace app
