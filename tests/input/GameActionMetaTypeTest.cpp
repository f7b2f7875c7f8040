/*
 * Checks that the shared action pointer can be looked up by its full type name and carried through
 * a QVariant.
 */
#include <QMetaType>
#include <QVariant>
#include <gtest/gtest.h>
#include "input/actions/TGameActionSimple.h"

using namespace velmo::input;

TEST(GameActionMetaTypeTest, actionPointerShouldBeKnownUnderItsSignalSignatureName)
{
    registerGameActionMetaType();
    EXPECT_EQ(QMetaType::type("std::shared_ptr<velmo::input::IGameAction>"),
              qMetaTypeId<std::shared_ptr<IGameAction>>());

    // Declared with the base type, since fromValue stores under the static type that value() asks
    // for.
    std::shared_ptr<IGameAction> action = std::make_shared<TGameActionSimple>(161);
    const QVariant variant = QVariant::fromValue(action);
    EXPECT_EQ(variant.value<std::shared_ptr<IGameAction>>(), action);
}
