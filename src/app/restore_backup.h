#pragma once
// `purrloft --restore-backup [N]`: lists the backups kept beside the save file, newest first,
// or brings back number N (the progress it replaces is kept as a backup of its own).
#include <iosfwd>

#include "app/options.h"

namespace app {

// 0 done; 1 the store cannot take a backup back now; 2 no backup with that number.
int RestoreBackupCommand(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace app
