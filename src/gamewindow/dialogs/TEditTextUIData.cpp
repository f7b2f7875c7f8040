/*
 * Holds the data behind the text dialog and keeps its picture in step with the object's animation.
 * setData replaces everything at once before a view is built, and afterwards only the picture
 * changes, announced by displaySpriteChanged. Dropping the object leaves the caption, text, limit
 * and editable flag as they were.
 */
#include "TEditTextUIData.h"
#include "game/IEditTextObjectInstance.h"

namespace velmo::gamewindow {

TEditTextUIData::TEditTextUIData(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper>>(
        "std::shared_ptr<velmo::appearances::TAppearanceInstanceSpriteInfoWrapper>");
}

TEditTextUIData::~TEditTextUIData() = default;

void TEditTextUIData::setData(const QString &DialogCaption, const QString &EditText, const QString &EditDescription,
                              int MaximumEditTextLength, bool TextIsEditable,
                              std::shared_ptr<game::IEditTextObjectInstance> pAppearanceInstance)
{
    m_DialogCaption = DialogCaption;
    m_EditText = EditText;
    m_EditDescription = EditDescription;
    m_MaximumEditTextLength = MaximumEditTextLength;
    m_TextIsEditable = TextIsEditable;
    // Has to precede the picture, which is read through the member because the parameter is empty
    // after the move.
    m_pAppearanceInstance = std::move(pAppearanceInstance);
    // A dialog without an object must not show the picture of the one shown before it.
    m_pDisplaySprite =
        m_pAppearanceInstance
            ? std::make_shared<appearances::TAppearanceInstanceSpriteInfoWrapper>(m_pAppearanceInstance->getCurrentSpriteInfo())
            : nullptr;
}

void TEditTextUIData::dropAppearanceInstance()
{
    m_pAppearanceInstance.reset();
    m_pDisplaySprite.reset();
}

void TEditTextUIData::updateWithTimestamp(qint64 Timestamp)
{
    if (!m_pAppearanceInstance) {
        return;
    }
    // The signal goes out only when the helper reports a new picture, so unchanged frames cost the
    // view nothing.
    if (advanceDisplaySprite(*m_pAppearanceInstance, Timestamp, m_pDisplaySprite)) {
        Q_EMIT displaySpriteChanged();
    }
}

QVariant TEditTextUIData::getDisplaySprite() const
{
    return QVariant::fromValue(m_pDisplaySprite);
}

} // namespace velmo::gamewindow
