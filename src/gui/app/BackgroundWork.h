#pragma once
// Work of the core run off the GUI thread while the window keeps painting; its failure is raised again on the GUI
// thread, where the failure guard shows it.

#include <functional>

namespace morvex {

// Returns once work has ended. Events are handled meanwhile, so work may hand effects to the GUI thread.
void RunInBackground(const std::function<void()>& work);

}  // namespace morvex
