#include "gui/app/BackgroundWork.h"

#include <QEventLoop>
#include <QMetaObject>
#include <atomic>
#include <exception>
#include <thread>

namespace morvex {

void RunInBackground(const std::function<void()>& work) {
    std::exception_ptr failure;
    std::atomic<bool> ended = false;
    QEventLoop loop;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        ended = true;
        // Wakes the loop below, which may be waiting for an event.
        QMetaObject::invokeMethod(
            &loop, [] {}, Qt::QueuedConnection);
    });
    // The work may still be waiting for an effect on this thread: only its end may end the loop. Events are handled
    // one batch at a time rather than with exec(), which returns at once once the application is quitting and would
    // leave the work waiting for ever.
    while (!ended) loop.processEvents(QEventLoop::WaitForMoreEvents);
    worker.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace morvex
