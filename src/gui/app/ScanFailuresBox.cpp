#include "gui/app/ScanFailuresBox.h"

#include "gui/app/LibraryTexts.h"
#include "gui/widgets/MessageBoxes.h"

namespace morvex {

namespace {

constexpr std::size_t kMostFilesNamed = 10;

}  // namespace

std::string ScanFailuresText(const std::vector<ScanFailure>& failures) {
    std::string text = LibraryText(librarytext::kUnreadableHeading);
    for (std::size_t i = 0; i < failures.size() && i < kMostFilesNamed; ++i) {
        text += "\n" +
                LibraryText(librarytext::kUnreadableLine, {failures[i].fileName, FailureBoxText(failures[i].message)});
    }
    if (failures.size() > kMostFilesNamed)
        text += "\n" + LibraryText(librarytext::kUnreadableMore, {std::to_string(failures.size() - kMostFilesNamed)});
    return text + "\n\n" + LibraryText(librarytext::kUnreadableNextStep);
}

void ShowScanFailures(const std::vector<ScanFailure>& failures) {
    if (!failures.empty()) ShowErrorBox(ScanFailuresText(failures));
}

}  // namespace morvex
