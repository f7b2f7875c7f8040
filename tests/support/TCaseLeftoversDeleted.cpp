/*
 * Flushes Qt's deferred deletions whenever GoogleTest reports the end of a test case.
 */
#include "TCaseLeftoversDeleted.h"
#include <QCoreApplication>
#include <QEvent>

namespace velmo::testsupport {

void TCaseLeftoversDeleted::install()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new TCaseLeftoversDeleted);
}

void TCaseLeftoversDeleted::OnTestEnd(const ::testing::TestInfo &)
{
    if (QCoreApplication::instance() != nullptr) {
        // The null receiver selects pending deletions for all objects of this thread.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace velmo::testsupport
