#include "gui/app/BackgroundInstall.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <atomic>
#include <exception>
#include <thread>

namespace morvex {

namespace {

// Hands each effect to the GUI thread and waits until it is made; a failure there is raised again on the install's
// thread, where the install expects it.
class GuiThreadSink : public InstallSink {
public:
    explicit GuiThreadSink(InstallSink& target) : target_(target) {}

    void ShowStatus(const std::string& text) override {
        OnGuiThread([&] { target_.ShowStatus(text); });
    }
    void Started() override {
        OnGuiThread([&] { target_.Started(); });
    }
    void RewriteUnitEntryLine(std::size_t index, const std::string& line) override {
        OnGuiThread([&] { target_.RewriteUnitEntryLine(index, line); });
    }
    void Installed(const std::string& message) override {
        OnGuiThread([&] { target_.Installed(message); });
    }

private:
    template <typename Effect>
    void OnGuiThread(Effect effect) {
        std::exception_ptr failure;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [&] {
                try {
                    effect();
                } catch (...) {
                    failure = std::current_exception();
                }
            },
            Qt::BlockingQueuedConnection);
        if (failure) std::rethrow_exception(failure);
    }

    InstallSink& target_;
};

}  // namespace

InstallResult RunInstallInBackground(InstallRequest request, InstallSink& guiSink) {
    GuiThreadSink sink(guiSink);
    InstallResult result;
    std::exception_ptr failure;
    std::atomic<bool> ended = false;
    QEventLoop loop;
    std::thread worker([&] {
        try {
            result = TryInsertUnit(std::move(request), sink);
        } catch (...) {
            failure = std::current_exception();
        }
        ended = true;
        // Wakes the loop below, which may be waiting for an event.
        QMetaObject::invokeMethod(
            &loop, [] {}, Qt::QueuedConnection);
    });
    // The install may still be waiting for an effect on this thread: only its end may end the loop. Events are
    // handled one batch at a time rather than with exec(), which returns at once once the application is quitting
    // and would leave the install waiting for ever.
    while (!ended) loop.processEvents(QEventLoop::WaitForMoreEvents);
    worker.join();
    if (failure) std::rethrow_exception(failure);
    return result;
}

}  // namespace morvex
