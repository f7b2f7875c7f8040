/*
 * Copies one product's texts and image keys into the object, which then no longer needs the
 * source.
 */
#include "TQmlStoreProduct.h"

namespace velmo::store {

TQmlStoreProduct::TQmlStoreProduct(const TStoreProduct &product, QObject *parent)
    : QObject(parent), m_Name(product.m_Name), m_Description(product.m_Description),
      m_ImageIdentifiers(product.m_ImageIdentifiers.begin(), product.m_ImageIdentifiers.end())
{
}

} // namespace velmo::store
