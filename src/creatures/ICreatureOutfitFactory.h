#pragma once
#include <memory>
#include <QtGlobal>
namespace velmo::protobuf::protocol { class Outfit; }
namespace velmo::creatures {
class IOutfitAppearanceInstance;

/// Makes what a creature wears from the server's description. Implemented by the appearance
/// code.
class ICreatureOutfitFactory
{
public:
    virtual ~ICreatureOutfitFactory() = default;
    /// An outfit when the outfit names an outfit type, an object when it names only an object
    /// type, else empty. It starts facing `direction`.
    virtual std::shared_ptr<IOutfitAppearanceInstance>
    createOutfitInstanceFromProtobuf(const protobuf::protocol::Outfit &Outfit, quint8 direction) = 0;
    virtual std::shared_ptr<IOutfitAppearanceInstance> createMountInstance(quint16 mountType, quint8 direction) = 0;
};

} // namespace velmo::creatures
