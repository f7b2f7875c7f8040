#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include "store/TStoreCategory.h"
namespace velmo::store {

/// One category of the store's lists; made once, never changed.
class TQmlStoreCategory : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ getName CONSTANT)
    Q_PROPERTY(QString description READ getDescription CONSTANT)
    Q_PROPERTY(int highlightState READ getHighlightState CONSTANT) ///< 1 new, 2 sale, 3 timed, else 0.
    Q_PROPERTY(QStringList imageIdentifiers READ getImageIdentifiers CONSTANT) ///< Keys of the store images.
public:
    explicit TQmlStoreCategory(const TStoreCategory &category, QObject *parent = nullptr);

    QString getName() const { return m_Name; }
    QString getDescription() const { return m_Description; }
    int getHighlightState() const { return m_HighlightState; }
    QStringList getImageIdentifiers() const { return m_ImageIdentifiers; }

private:
    QString m_Name;
    QString m_Description;
    int m_HighlightState;
    QStringList m_ImageIdentifiers;
};

} // namespace velmo::store
