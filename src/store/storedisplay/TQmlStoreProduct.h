/*
 * Gives QML read-only access to one product of an offer.
 */
#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include "store/TStoreOffer.h"
namespace velmo::store {

/// One of the things an offer delivers; made once, never changed.
class TQmlStoreProduct : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ getName CONSTANT)
    Q_PROPERTY(QString description READ getDescription CONSTANT)
    Q_PROPERTY(QStringList imageIdentifiers READ getImageIdentifiers CONSTANT)
public:
    // TQmlStoreOffer passes itself as the parent and so owns the products it makes; without a
    // parent the creator must see to deletion.
    explicit TQmlStoreProduct(const TStoreProduct &product, QObject *parent = nullptr);

    QString getName() const { return m_Name; }
    QString getDescription() const { return m_Description; }
    QStringList getImageIdentifiers() const { return m_ImageIdentifiers; }

private:
    QString m_Name;
    QString m_Description;
    // Held as a QStringList, a type that QML can read as a list.
    QStringList m_ImageIdentifiers;
};

} // namespace velmo::store
