#pragma once
// The one guard against failures: a failure that escapes a handler is shown in the failure box, the rest of that
// handler is skipped, and the program goes on. No exception ever crosses Qt's event loop.
//
// Qt's GUI libraries are built without exception support: an exception that unwinds through their frames skips
// their clean-ups (leaked events, guards never reset). So a failure is caught where the program's own code ends:
// - A handler connected to a signal is connected through Guard():
//     connect(SpeedButton2, &QToolButton::clicked, this, Guard([this] { SpeedButton2Click(); }));
//     connect(LV1, &QListWidget::currentRowChanged, this, Guard([this](int row) { LV1SelectItem(row); }));
// - A handler called from an overridden event function, and code that runs outside any event (a window's creation
//   handler FormCreate during start-up, the start-up step), runs inside Guarded():
//     void TForm1::paintEvent(QPaintEvent* event) { QWidget::paintEvent(event); Guarded([this] { FormPaint(); }); }
//     Guarded([&] { form2->FormCreate(); });   // a missing options file shows "File not found." and start-up goes on
// - MorvexApplication::notify is the net under both: a failure that still escapes an event reaches the failure box
//   there, so the program never ends on one, though Qt may have skipped clean-ups on the way.
// Tests call a handler directly inside Guarded() as well, or send input events that go through the guards above.

#include <QApplication>
#include <concepts>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace morvex {

class MorvexApplication : public QApplication {
public:
    MorvexApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

namespace detail {
void ReportFailure(const std::exception& failure) noexcept;
void ReportUnknownFailure() noexcept;
}  // namespace detail

// Runs fn; a failure it raises goes to the failure box. Returns whether fn ran to its end.
template <typename Fn>
bool Guarded(Fn&& fn) noexcept {
    try {
        std::forward<Fn>(fn)();
        return true;
    } catch (const std::exception& failure) {
        detail::ReportFailure(failure);
    } catch (...) {
        detail::ReportUnknownFailure();
    }
    return false;
}

// A handler for connect() that runs inside Guarded. It takes as many of the signal's arguments as the wrapped
// handler does.
template <typename Fn>
class GuardedHandler {
public:
    explicit GuardedHandler(Fn fn) : fn_(std::move(fn)) {}

    template <typename... Args>
    requires std::invocable<const Fn&, Args...>
    void operator()(Args&&... args) const {
        Guarded([&] { std::invoke(fn_, std::forward<Args>(args)...); });
    }

private:
    Fn fn_;
};

template <typename Fn>
GuardedHandler<std::decay_t<Fn>> Guard(Fn&& fn) {
    return GuardedHandler<std::decay_t<Fn>>(std::forward<Fn>(fn));
}

}  // namespace morvex
