// Work for Qt's pool whose result comes back to the UI thread, where Qt has threads; else done at
// once.
#pragma once

#include <QObject>
#include <QtGlobal>

#if QT_CONFIG(thread)
#include <QThreadPool>
#endif

#include <utility>

namespace emk {

// Where the pool's results are delivered: an object of the UI thread, made at the first use
// there and never destroyed, so that a result that comes after its sender has gone still finds
// it. Each delivery finds out for itself whether what it is for is still there.
QObject* uiThreadMailbox();

// Runs `work` on one of the pool's threads, then `deliver` with its result on the UI thread, as
// a queued call in its event loop. Called on the UI thread. Where Qt is built without threads,
// both run here and now.
template <typename Work, typename Deliver> void runOnPool(Work work, Deliver deliver)
{
#if QT_CONFIG(thread)
    QObject* mailbox = uiThreadMailbox();
    QThreadPool::globalInstance()->start(
        [mailbox, work = std::move(work), deliver = std::move(deliver)]() mutable {
            QMetaObject::invokeMethod(
                mailbox,
                [result = work(), deliver = std::move(deliver)]() mutable {
                    deliver(std::move(result));
                },
                Qt::QueuedConnection);
        });
#else
    deliver(work());
#endif
}

} // namespace emk
