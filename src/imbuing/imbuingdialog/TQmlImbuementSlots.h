/*
 * Holds the display state of one slot cell. QML can only read the properties; C++ code changes
 * them through the setters. The four properties share one signal, so a change to one makes QML
 * read the bindings to the others again as well.
 */
#pragma once
#include <QObject>
#include <QString>
namespace velmo::imbuing {

/// One slot cell of the imbuing dialog.
class TQmlImbuementSlots : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint slotId READ getSlotId NOTIFY changed)
    /// The selected slot.
    Q_PROPERTY(bool isActiveInUi READ isActiveInUi NOTIFY changed)
    /// The item has this slot.
    Q_PROPERTY(bool isAvailableForImbuement READ isAvailableForImbuement NOTIFY changed)
    Q_PROPERTY(QString imageSource READ getImageSource NOTIFY changed)
public:
    explicit TQmlImbuementSlots(QObject *parent = nullptr);
    ~TQmlImbuementSlots() override;

    uint getSlotId() const { return m_SlotId; }
    bool isActiveInUi() const { return m_IsActiveInUi; }
    bool isAvailableForImbuement() const { return m_IsAvailableForImbuement; }
    QString getImageSource() const { return m_ImageSource; }

    void setSlotId(uint SlotId);
    void setActiveInUi(bool ActiveInUi);
    void setAvailableForImbuement(bool Available);
    void setImageSource(const QString &ImageSource);

Q_SIGNALS:
    void changed();

private:
    // Setting 3 over 3 stays silent, which spares the bindings a needless evaluation. The field is
    // written before the signal goes out, so a receiver already reads the new value.
    template <typename T> void assign(T &field, const T &value)
    {
        if (field != value) {
            field = value;
            Q_EMIT changed();
        }
    }

    uint m_SlotId = 0;
    bool m_IsActiveInUi = false;
    bool m_IsAvailableForImbuement = false;
    QString m_ImageSource;
};

} // namespace velmo::imbuing
