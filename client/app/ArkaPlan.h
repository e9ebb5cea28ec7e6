#pragma once

#include "IAwait.h"

#include <memory>

// A background job in two steps: ArkaPlan(work)->Await(continuation).
//
// The work part runs on a pool thread and must not touch widgets; the continuation runs on
// the user-interface thread when it next processes events, in the main loop or inside any
// modal dialog's loop. An error thrown by the work part does not stop the continuation: it
// is shown in the standard error box right after it. The returned object may be dropped at
// once; the job keeps what it needs until its continuation has run. Jobs are not serialised.
std::shared_ptr<IAwait> ArkaPlan(std::function<void()> is);

// For the steps of a job that change controls one after another: runs `is` on the
// user-interface thread and waits until it has run (on that thread itself, at once). Without
// an application object it runs on the calling thread.
void ArayuzdeCalistir(const std::function<void()> &is);
