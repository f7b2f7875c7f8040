/*
 * Checks the object inspection from the request to the clipboard: two entries go in through the
 * handler, then the controller's list, the QML view's count, the displayed texts and the published
 * copy action are compared with them.
 */
#include <algorithm>
#include "TInspectDialogTestFixture.h"
#include "input/actions/EGameActionType.h"
#include "gamewindow/dialogs/TInspectObjectDialogController.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

using TInspectObjectDialogControllerTest = testsupport::TInspectDialogTestFixture<TInspectObjectDialogController>;

// Walks the visual tree depth first, parent before children. An item without a text property adds
// an empty string, which does not disturb a search for a substring. The item must not be null.
QStringList shownTexts(const QQuickItem *pItem)
{
    QStringList texts{pItem->property("text").toString()};
    for (const QQuickItem *pChild : pItem->childItems()) {
        texts += shownTexts(pChild);
    }
    return texts;
}

TEST_F(TInspectObjectDialogControllerTest, showsEveryObjectInOrderAndCopiesAllDescriptionsWithoutSeparator)
{
    // Slot 99 before slot 6 shows that entries are neither sorted nor moved by slot.
    handlerOf(m_pSession).requestOpenInspectObjectDialog(
        {entry(QStringLiteral("a sword"), 99), entry(QStringLiteral("a shield"), 6)});
    ASSERT_EQ(m_pDialog->getInspectObjectList().size(), 2);
    EXPECT_EQ(item(0).getObjectName(), QStringLiteral("a sword"));
    EXPECT_EQ(item(1).getObjectName(), QStringLiteral("a shield"));
    EXPECT_EQ(item(1).getBackgroundImageUrl(), QStringLiteral("/images/inventory-left-hand.png"));
    QObject *pView = m_pDialog->getDialogItem()->findChild<QObject *>(QStringLiteral("inspectObjectList"));
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->property("count").toInt(), 2);
    const QStringList texts = shownTexts(m_pDialog->getDialogItem());
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString &text) { return text.contains("a sword"); }))
        << "the headline names the object";

    // Both descriptions go out in one action. Each ends with its own line break, so the second
    // headline follows directly.
    m_pDialog->copyToClipboarClicked();
    const std::vector<std::pair<int, QString>> expected = {
        {input::GameActionTypeCopyTrustedTextToClipboard,
         QStringLiteral("Inspecting a sword\nWeight: A SWORD\nInspecting a shield\nWeight: A SHIELD\n")}};
    EXPECT_EQ(copiedTexts(), expected);
    EXPECT_NE(m_pDialog->getDialogItem(), nullptr) << "copying leaves the dialog open";
}

} // namespace
