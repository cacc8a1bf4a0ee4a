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
        QMetaObject::invokeMethod(
            &loop, [] {}, Qt::QueuedConnection);
    });
    // One batch of events at a time rather than exec(), which returns at once while the application quits.
    while (!ended) loop.processEvents(QEventLoop::WaitForMoreEvents);
    worker.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace morvex
