#pragma once

#include <QString>

#include <sys/types.h>

// CPU seconds (user and system) a process has used, read from /proc: its own and those of
// the children it has waited for, and with `altlariyla` also those of its live children
// (PostgreSQL's backends under the postmaster). 0 for a process that is gone.
namespace SurecZamani {

double saniye(pid_t pid, bool altlariyla);

} // namespace SurecZamani
