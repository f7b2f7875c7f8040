/*
 * Turns one inspected object into what a view can bind to. The constructor prepares the rich-text
 * table, the clipboard text and the icon sources once from the received data. After that only the
 * picture changes, when updateWithTimestamp finds that the animation has moved on. An object
 * without a picture interface keeps a null picture throughout.
 */
#include "TInspectObjectQMLData.h"
#include "game/IDialogAppearanceInstance.h"
#include "game/IInspectedAppearanceInstance.h"
#include "game/TInspectObjectData.h"
#include "velmoshared/resourceshelper/ImageSources.h"
#include "velmoshared/GameTables.h"

namespace velmo::gamewindow {
namespace {

// The details come from the server and are shown as rich text, so they are escaped: a name
// holding markup must appear as typed and must not pull in images or links.
QString objectInformationTable(const std::vector<std::pair<QString, QString>> &Details)
{
    QString table = QStringLiteral("<table width=\"100%\">");
    bool first = true;
    for (const auto &[label, value] : Details) {
        // Only rows after the first get space above: three details have paddings of 0, 5 and 5
        // pixels.
        const QString topPadding = first ? QStringLiteral("0") : QStringLiteral("5");
        table += QStringLiteral("<tr>  <td width=\"150\" style=\"text-align:right; padding-right:%3px; "
                                "padding-top:%4px\">%1:</td>  <td style=\"padding-top:%4px\">%2</td></tr>")
                     .arg(label.toHtmlEscaped(), value.toHtmlEscaped(), QStringLiteral("5"), topPadding);
        first = false;
    }
    return table + QStringLiteral("</table>");
}

// Plain text, so nothing is escaped here. A detail "Weight" with value "40" adds the line "Weight:
// 40" below the heading, and every line, the last included, ends with a line break.
QString clipboardText(const QString &Name, const std::vector<std::pair<QString, QString>> &Details)
{
    QString text = qtTrId("inspect_inspecting").arg(Name) + QLatin1Char('\n');
    for (const auto &[label, value] : Details) {
        text += QStringLiteral("%1: %2\n").arg(label, value);
    }
    return text;
}

} // namespace

TInspectObjectQMLData::TInspectObjectQMLData(const game::TInspectObjectData &Data, QObject *parent)
    : QObject(parent), m_ObjectName(Data.m_Name), m_ObjectInformation(objectInformationTable(Data.m_Details)),
      m_pAppearanceInstance(Data.m_pAppearanceInstance), m_TextOnSprite(Data.m_CountText),
      m_InventorySlot(Data.m_InventorySlot), m_ClipboardReadyText(clipboardText(Data.m_Name, Data.m_Details))
{
    qRegisterMetaType<std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper>>(
        "std::shared_ptr<velmo::appearances::TAppearanceInstanceSpriteInfoWrapper>");
    if (const game::IInspectedAppearanceInstance *pInstance = inspectedAppearance(m_pAppearanceInstance)) {
        m_pDisplaySprite = std::make_shared<appearances::TAppearanceInstanceSpriteInfoWrapper>(pInstance->getCurrentSpriteInfo());
    }
    for (const int icon : Data.m_ImbuementIconIds) {
        m_ImbuementIcons.append(shared::imageSourceForImbuementIcon(icon));
    }
}

TInspectObjectQMLData::~TInspectObjectQMLData() = default;

// A null instance casts to null, so callers need one check for both a missing object and one
// without this interface. The result is borrowed and lives only as long as the shared pointer.
game::IInspectedAppearanceInstance *
TInspectObjectQMLData::inspectedAppearance(const std::shared_ptr<game::IDialogAppearanceInstance> &pInstance)
{
    return dynamic_cast<game::IInspectedAppearanceInstance *>(pInstance.get());
}

void TInspectObjectQMLData::updateWithTimestamp(qint64 Timestamp)
{
    game::IInspectedAppearanceInstance *pInstance = inspectedAppearance(m_pAppearanceInstance);
    if (!pInstance) {
        return;
    }
    if (advanceDisplaySprite(*pInstance, Timestamp, m_pDisplaySprite)) {
        Q_EMIT displaySpriteChanged();
    }
}

QString TInspectObjectQMLData::getBackgroundImageUrl() const
{
    return shared::tables::inventorySlotImageSource(m_InventorySlot);
}

QVariant TInspectObjectQMLData::getDisplaySprite() const
{
    // Without a picture the variant still holds a pointer, but an empty one.
    return QVariant::fromValue(m_pDisplaySprite);
}

} // namespace velmo::gamewindow
