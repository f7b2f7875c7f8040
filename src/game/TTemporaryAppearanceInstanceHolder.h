#pragma once
#include <memory>
#include <QtGlobal>
#include "container/TContainerSlotRenderInfo.h"
namespace velmo::game {
class IDialogAppearanceInstance;
class IDialogAppearanceInstanceFactory;

/// Holds the one object that a dialog shows for the moment, such as the object of a purchase.
class TTemporaryAppearanceInstanceHolder
{
public:
    /// A null factory holds nothing.
    explicit TTemporaryAppearanceInstanceHolder(std::shared_ptr<IDialogAppearanceInstanceFactory> pFactory);
    virtual ~TTemporaryAppearanceInstanceHolder();

    /// Replaces the held instance by a new object instance of the type with that data value.
    virtual void setTemporaryAppearance(quint16 TypeId, quint32 Data);
    /// Empty before the first setTemporaryAppearance or for an unknown type.
    virtual std::shared_ptr<IDialogAppearanceInstance> getTemporaryAppearance() const { return m_pInstance; }
    /// The held object as a slot shows it: its picture and the amount as text, for 1 too. An
    /// empty slot while nothing is held.
    virtual container::TContainerSlotRenderInfo getSlotRenderInfo() const;

private:
    std::shared_ptr<IDialogAppearanceInstanceFactory> m_pFactory;
    std::shared_ptr<IDialogAppearanceInstance> m_pInstance;
    quint32 m_Amount = 0;
};

} // namespace velmo::game
