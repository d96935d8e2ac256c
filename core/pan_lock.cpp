/*
 * Clears the lock on a run-state reset, so none carries over.
 */
#include "core/pan_lock.h"

#include "platform/run_state.h"

static const tt::RunStateReset kReset("panLock", [] { panLock = false; });
