#include "gui/app/BackgroundInstall.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <exception>

#include "gui/app/BackgroundWork.h"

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
    RunInBackground([&] { result = TryInsertUnit(std::move(request), sink); });
    return result;
}

}  // namespace morvex
