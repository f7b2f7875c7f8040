/*
 * Checks how text is copied and cut from a QML text input. The controller reads the selection from
 * the item it is given and publishes an action with the text instead of writing to the clipboard
 * itself; the fixture gathers those texts in a list. Refused calls show up as an empty list and an
 * unchanged input.
 */
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <gtest/gtest.h>
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/TTextCopyController.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionCopyTextToClipboard.h"
#include "velmoshared/RootContextPropertyNames.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

class TTextCopyControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pController = TTextCopyController::createInstance(&m_Engine);
        QObject::connect(m_pController.get(), &TTextCopyController::publishGameAction, m_pController.get(),
                         [this](const std::shared_ptr<input::IGameAction> &action) {
                             // A failed assertion returns from this lambda, so the cast below is
                             // reached only for an action of the matching type.
                             ASSERT_EQ(action->getType(), input::GameActionTypeCopyTextToClipboard);
                             m_Copied << static_cast<input::TGameActionCopyTextToClipboard &>(*action).getText();
                         });
        QQmlComponent component(&m_Engine);
        // TextInput has no hasSelection property of its own, so the item declares one that follows
        // the selected text.
        component.setData("import QtQuick 2.5\nTextInput { text: \"hello world\"; property bool hasSelection: selectedText.length > 0 }", QUrl());
        m_pInput.reset(component.create());
        ASSERT_NE(m_pInput, nullptr);
    }
    // Drops only the global reference. The fixture's own pointer keeps the controller alive until
    // the members are destroyed.
    void TearDown() override { instances::TextCopy.reset(); }
    // Calls the QML method by name, as TextInput's C++ class is not public. The end is exclusive:
    // (0, 5) on "hello world" selects "hello".
    void select(int start, int end)
    {
        QMetaObject::invokeMethod(m_pInput.get(), "select", Q_ARG(int, start), Q_ARG(int, end));
    }

    QQmlEngine m_Engine;
    std::shared_ptr<TTextCopyController> m_pController;
    std::unique_ptr<QObject> m_pInput;
    QStringList m_Copied;
};

TEST_F(TTextCopyControllerTest, theInstanceShouldBePublishedForTheViews)
{
    EXPECT_EQ(instances::TextCopy, m_pController);
    EXPECT_EQ(m_Engine.rootContext()->contextProperty(shared::rootcontext::TextCopyController).value<QObject *>(),
              m_pController.get());
}

TEST_F(TTextCopyControllerTest, cutAndCopyShouldGoOutAsTheClipboardAction)
{
    select(0, 5);
    // Copying leaves both text and selection alone, which is why the cut below finds "hello"
    // without a new select.
    m_pController->copyFromTextInputQmlItemIfPossible(m_pInput.get());
    EXPECT_EQ(m_pInput->property("text").toString(), QStringLiteral("hello world"));
    m_pController->cutFromTextInputQmlItemIfPossible(m_pInput.get());
    EXPECT_EQ(m_Copied, (QStringList{"hello", "hello"}));
    EXPECT_EQ(m_pInput->property("text").toString(), QStringLiteral(" world"));
    EXPECT_FALSE(m_pInput->property("hasSelection").toBool());
}

TEST_F(TTextCopyControllerTest, readOnlyAndPasswordFieldsAndNoSelectionShouldRefuse)
{
    m_pController->copyFromTextInputQmlItemIfPossible(m_pInput.get()); // nothing selected
    select(0, 5);
    // The selection is in place, so the read-only state is the only reason left to refuse the cut.
    m_pInput->setProperty("readOnly", true);
    m_pController->cutFromTextInputQmlItemIfPossible(m_pInput.get());
    EXPECT_EQ(m_pInput->property("text").toString(), QStringLiteral("hello world"));
    m_pInput->setProperty("readOnly", false);
    m_pInput->setProperty("echoMode", 2); // password
    // Selected again, so that the refusal comes from the echo mode and not from a selection lost
    // on the way.
    select(0, 5);
    m_pController->copyFromTextInputQmlItemIfPossible(m_pInput.get());
    m_pController->cutFromTextInputQmlItemIfPossible(m_pInput.get());
    m_pController->copyFromTextInputQmlItemIfPossible(nullptr);
    // One check for the five calls above: none of them may have published a text, the null item
    // included.
    EXPECT_TRUE(m_Copied.isEmpty());
    EXPECT_EQ(m_pInput->property("text").toString(), QStringLiteral("hello world"));
}

} // namespace
