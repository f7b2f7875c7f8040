#pragma once
#include <memory>
#include "game/IDialogAppearanceInstance.h"
#include "game/IEditTextObjectInstance.h"
#include "game/IInspectedAppearanceInstance.h"
namespace velmo::appearances { class TAppearanceInstance; }
namespace velmo::game {

/// An appearance instance as the session's dialogs see it: an inspected object or outfit, an
/// object whose text is edited.
class TDialogAppearanceInstance : public IDialogAppearanceInstance,
                                  public IInspectedAppearanceInstance,
                                  public IEditTextObjectInstance
{
public:
    /// pInstance is set.
    explicit TDialogAppearanceInstance(std::shared_ptr<appearances::TAppearanceInstance> pInstance);

    quint32 getCumulativeCount() const override;
    bool isOutfit() const override;
    bool hasWriteFlag() const override;
    bool hasWriteOnceFlag() const override;
    void updateAnimation(qint64 Time) override;
    std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo> getCurrentSpriteInfo() const override;
    const std::shared_ptr<appearances::TAppearanceInstance> &getInstance() const { return m_pInstance; }

private:
    std::shared_ptr<appearances::TAppearanceInstance> m_pInstance;
};

} // namespace velmo::game
