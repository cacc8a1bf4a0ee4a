#pragma once
// The one box that tells, once the package list is in, which packages could not be read.

#include <string>
#include <vector>

#include "package/LibraryScan.h"

namespace morvex {

// Each failing file on a line of its own with its message as the failure box would show it: at most ten, then how
// many more. Ends with the next step.
std::string ScanFailuresText(const std::vector<ScanFailure>& failures);

// Shows the box when there is anything to tell.
void ShowScanFailures(const std::vector<ScanFailure>& failures);

}  // namespace morvex
