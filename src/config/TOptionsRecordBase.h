#pragma once
#include <QObject>
namespace velmo::config {

/// Base of the option records that QML binds to: one `changed()` signal for all properties.
class TOptionsRecordBase : public QObject
{
    Q_OBJECT
public:
    explicit TOptionsRecordBase(QObject *parent = nullptr) : QObject(parent) {}

Q_SIGNALS:
    void changed();

protected:
    /// Stores the value; signals only when it differed.
    template <typename T> void update(T &field, const T &value)
    {
        if (field != value) {
            field = value;
            Q_EMIT changed();
        }
    }
};

} // namespace velmo::config
