#include "gui/widgets/GuardedApplication.h"

#include <cstdio>

#include "gui/widgets/MessageBoxes.h"

namespace morvex {

namespace detail {

void ReportFailure(const std::exception& failure) noexcept {
    try {
        ShowFailureBox(failure);
    } catch (...) {
        // The box itself failed (no memory left to build it): the message is all that can still be saved.
        std::fprintf(stderr, "%s\n", failure.what());
    }
}

void ReportUnknownFailure() noexcept {
    try {
        ShowFailureBox(std::string("Unknown failure"));
    } catch (...) {
        std::fputs("Unknown failure\n", stderr);
    }
}

}  // namespace detail

MorvexApplication::MorvexApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool MorvexApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    Guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

}  // namespace morvex
