#pragma once
// Runs the install on a thread of its own while the GUI thread goes on handling events, so that a window showing
// the install keeps painting (its animation, each status text as it is set). Every effect the install tells its sink
// is carried over to the GUI thread and made there, one at a time, while the install waits for it.

#include "install/InsertUnit.h"

namespace morvex {

// Called on the GUI thread; returns when the install has ended. guiSink is only ever called on the GUI thread.
// A failure of the install is raised again here, on the GUI thread. A refusal is returned for the caller to show: the
// install has released its locks by then.
InstallResult RunInstallInBackground(InstallRequest request, InstallSink& guiSink);

}  // namespace morvex
