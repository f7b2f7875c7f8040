#pragma once
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>
#include <QJsonDocument>
#include <QObject>
#include "creatures/ICreatureOutfitFactory.h"
#include "creatures/IOutfitAppearanceInstance.h"
#include "input/actions/IGameAction.h"
#include "velmoprotobuf/messages-common.pb.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
namespace velmo::game {
class TGameActionRouter;
}
namespace velmo::tutorial::test {

/// The game actions delivered on a router, in order, from the moment it is made.
class TActionRecorder : public QObject
{
public:
    explicit TActionRecorder(const std::shared_ptr<game::TGameActionRouter> &pRouter);
    std::vector<int> types() const;
    /// The recorded actions of one type code.
    template <typename TAction> std::vector<std::shared_ptr<TAction>> ofType(int type) const
    {
        std::vector<std::shared_ptr<TAction>> found;
        for (const auto &pAction : m_Actions) {
            if (pAction->getType() == type) {
                found.push_back(std::dynamic_pointer_cast<TAction>(pAction));
            }
        }
        return found;
    }
    void clear() { m_Actions.clear(); }

    std::vector<std::shared_ptr<input::IGameAction>> m_Actions;
};

/// Makes outfits that only remember the description they were made from.
class TFakeOutfitFactory : public creatures::ICreatureOutfitFactory
{
public:
    class TOutfit : public creatures::IOutfitAppearanceInstance
    {
    public:
        void updateAnimation(qint64) override {}
        void setAnimationState(quint8, quint8, bool, bool) override {}
        void startWalkAnimation(qint64, qint64) override {}
    };
    std::shared_ptr<creatures::IOutfitAppearanceInstance>
    createOutfitInstanceFromProtobuf(const protobuf::protocol::Outfit &outfit, quint8) override
    {
        m_Outfits.push_back(outfit);
        return std::make_shared<TOutfit>();
    }
    std::shared_ptr<creatures::IOutfitAppearanceInstance> createMountInstance(quint16, quint8) override
    {
        return nullptr;
    }
    std::vector<protobuf::protocol::Outfit> m_Outfits;
};

/// The built-in tutorial files, or a dump and hints of a test's own in their place.
class TFakeTutorialFiles : public shared::TVelmoFileSystemHelper
{
public:
    using TVelmoFileSystemHelper::TVelmoFileSystemHelper;
    shared::TTutorialSessiondumpData loadTutorialSessiondump() override
    {
        if (m_Unreadable) {
            throw std::runtime_error("Unable to load tutorial sessiondump hints");
        }
        return m_Data ? *m_Data : TVelmoFileSystemHelper::loadTutorialSessiondump();
    }
    std::optional<shared::TTutorialSessiondumpData> m_Data;
    bool m_Unreadable = false;
};

QJsonDocument jsonDocument(const char *text);

} // namespace velmo::tutorial::test
