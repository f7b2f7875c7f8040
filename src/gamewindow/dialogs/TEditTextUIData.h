#pragma once
#include <memory>
#include <QObject>
#include <QString>
#include <QVariant>
#include "appearances/TAppearanceInstanceSpriteInfoWrapper.h"
namespace velmo::game {
class IEditTextObjectInstance;
}
namespace velmo::gamewindow {

/// What the edit-text view shows: caption, description, the text and whether and how far it
/// may be edited, and the picture of the object that holds the text.
class TEditTextUIData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString dialogCaption READ getDialogCaption CONSTANT)
    Q_PROPERTY(QString editDescription READ getEditDescription CONSTANT)
    Q_PROPERTY(QString editText READ getEditText CONSTANT)
    Q_PROPERTY(bool textIsEditable READ isTextEditable CONSTANT)
    Q_PROPERTY(int maximumEditTextLength READ getMaximumEditTextLength CONSTANT)
    Q_PROPERTY(bool hasDisplaySprite READ hasDisplaySprite CONSTANT)
    Q_PROPERTY(QVariant displaySprite READ getDisplaySprite NOTIFY displaySpriteChanged)
public:
    explicit TEditTextUIData(QObject *parent = nullptr);
    ~TEditTextUIData() override;

    /// The picture follows the instance; without one the previous picture is dropped too.
    void setData(const QString &DialogCaption, const QString &EditText, const QString &EditDescription,
                 int MaximumEditTextLength, bool TextIsEditable,
                 std::shared_ptr<game::IEditTextObjectInstance> pAppearanceInstance);
    /// Once the dialog is gone nothing needs animating.
    void dropAppearanceInstance();
    /// The frame step: advances the object's animation and swaps the picture when it changed.
    void updateWithTimestamp(qint64 Timestamp);

    QString getDialogCaption() const { return m_DialogCaption; }
    QString getEditDescription() const { return m_EditDescription; }
    QString getEditText() const { return m_EditText; }
    bool isTextEditable() const { return m_TextIsEditable; }
    int getMaximumEditTextLength() const { return m_MaximumEditTextLength; }
    bool hasDisplaySprite() const { return m_pDisplaySprite != nullptr; }
    QVariant getDisplaySprite() const;
    std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper> getDisplaySpriteWrapper() const { return m_pDisplaySprite; }

Q_SIGNALS:
    void displaySpriteChanged();

private:
    QString m_EditText;
    int m_MaximumEditTextLength = 0;
    bool m_TextIsEditable = false;
    std::shared_ptr<game::IEditTextObjectInstance> m_pAppearanceInstance;
    QString m_DialogCaption;
    QString m_EditDescription;
    std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper> m_pDisplaySprite;
};

} // namespace velmo::gamewindow
