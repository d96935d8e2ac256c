/*
 * Hooks the step counter into the per-run reset through a static object.
 */
#include "core/child_progress.h"

#include "platform/run_state.h"

static const tt::RunStateReset kReset("ChildProgress", [] { ChildProgress::steps = 0; });
