#pragma once
#include <memory>
#include <vector>
#include "appearances/TWorldmapHighlightBaseplateSpriteInfo.h"
#include "game/IDialogAppearanceInstance.h"
#include "game/IInspectedAppearanceInstance.h"
namespace velmo::testsupport {

/// A new picture for an animation phase; the views compare pictures by identity only.
inline std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo> fakePicture(qint64 phase)
{
    return std::make_shared<appearances::TWorldmapHighlightBaseplateSpriteInfo>(static_cast<quint8>(phase));
}

/// An inspected object whose picture changes every 100 ms of animation.
class TFakeInspectedInstance : public game::IDialogAppearanceInstance, public game::IInspectedAppearanceInstance
{
public:
    quint32 getCumulativeCount() const override { return 0; }
    bool isOutfit() const override { return false; }
    void updateAnimation(qint64 Time) override
    {
        m_AnimationTimes.push_back(Time);
        const qint64 phase = Time / 100;
        if (phase != m_Phase) {
            m_Phase = phase;
            m_pSpriteInfo = fakePicture(phase);
        }
    }
    std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo> getCurrentSpriteInfo() const override
    {
        return m_pSpriteInfo;
    }

    qint64 m_Phase = 0;
    std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo> m_pSpriteInfo = fakePicture(0);
    std::vector<qint64> m_AnimationTimes;
};

/// The same as a character's outfit.
class TFakeInspectedOutfit : public TFakeInspectedInstance
{
public:
    bool isOutfit() const override { return true; }
};

/// An instance as the session hands it over when nothing draws pictures yet.
class TPlainDialogInstance : public game::IDialogAppearanceInstance
{
public:
    quint32 getCumulativeCount() const override { return 0; }
    bool isOutfit() const override { return false; }
};

} // namespace velmo::testsupport
