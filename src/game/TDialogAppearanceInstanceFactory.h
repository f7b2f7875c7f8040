#pragma once
#include <memory>
#include "game/IDialogAppearanceInstanceFactory.h"
#include "game/IEditTextObjectInstanceFactory.h"
namespace velmo::appearances { class TAppearanceInstanceFactory; }
namespace velmo::game {

/// The session's dialogs get their instances from the client's appearance instance factory.
class TDialogAppearanceInstanceFactory : public IDialogAppearanceInstanceFactory, public IEditTextObjectInstanceFactory
{
public:
    /// pFactory is set.
    explicit TDialogAppearanceInstanceFactory(std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory);

    /// A stackable object gets Data as its count, a liquid as its liquid; others ignore it.
    std::shared_ptr<IDialogAppearanceInstance> createObjectInstance(quint16 TypeId, quint32 Data) override;
    std::shared_ptr<IDialogAppearanceInstance> createInstance(const protobuf::protocol::AppearanceInstance &Instance,
                                                              qint64 StartTime) override;
    std::shared_ptr<IDialogAppearanceInstance>
    createOutfitInstanceFromProtobuf(const protobuf::protocol::Outfit &Outfit, quint8 Direction) override;
    std::shared_ptr<IEditTextObjectInstance>
    createEditTextObjectInstance(const protobuf::protocol::AppearanceInstance &Instance, qint64 StartTime) override;

private:
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
};

} // namespace velmo::game
