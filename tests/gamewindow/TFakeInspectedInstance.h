#pragma once
#include <memory>
#include <vector>
#include "creatures/IOutfitAppearanceInstance.h"
#include "game/IDialogAppearanceInstance.h"
#include "gamewindow/IInspectedAppearanceInstance.h"
namespace velmo::testsupport {

/// An inspected object whose picture changes every 100 ms of animation.
class TFakeInspectedInstance : public game::IDialogAppearanceInstance, public gamewindow::IInspectedAppearanceInstance
{
public:
    quint32 getCumulativeCount() const override { return 0; }
    void updateAnimation(qint64 Time) override
    {
        m_AnimationTimes.push_back(Time);
        const qint64 phase = Time / 100;
        if (phase != m_Phase) {
            m_Phase = phase;
            m_pSpriteInfo = std::make_shared<int>(static_cast<int>(phase));
        }
    }
    std::shared_ptr<const void> getCurrentSpriteInfo() const override { return m_pSpriteInfo; }

    qint64 m_Phase = 0;
    std::shared_ptr<const void> m_pSpriteInfo = std::make_shared<int>(0);
    std::vector<qint64> m_AnimationTimes;
};

/// The same as a character's outfit.
class TFakeInspectedOutfit : public TFakeInspectedInstance, public creatures::IOutfitAppearanceInstance
{
public:
    void updateAnimation(qint64 Time) override { TFakeInspectedInstance::updateAnimation(Time); }
    void setAnimationState(quint8, quint8, bool, bool) override {}
    void startWalkAnimation(qint64, qint64) override {}
};

/// An instance as the session hands it over when nothing draws pictures yet.
class TPlainDialogInstance : public game::IDialogAppearanceInstance
{
public:
    quint32 getCumulativeCount() const override { return 0; }
};

} // namespace velmo::testsupport
