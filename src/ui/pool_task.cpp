// The UI thread's mailbox for the pool's results.
#include "ui/pool_task.h"

namespace emk {

QObject* uiThreadMailbox()
{
    static auto* const mailbox = new QObject;
    return mailbox;
}

} // namespace emk
