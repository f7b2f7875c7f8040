#pragma once
#include <memory>
#include <QObject>
#include <QTimer>
namespace velmo::chat {
class TChatChannelIdentifierBase;
}
namespace velmo::gamewindow {

/// The highlight of one chat channel tab: none, current, flashing for a second after a new
/// line, then updated until the player looks at it.
class TChatChannelTabRenderInfo : public QObject
{
    Q_OBJECT
public:
    enum EHighlight : int
    {
        HighlightNone = 0,
        HighlightCurrent = 1,
        HighlightFlashing = 2,
        HighlightUpdated = 3,
    };
    static constexpr int FlashDurationMilliseconds = 1000;

    explicit TChatChannelTabRenderInfo(std::shared_ptr<chat::TChatChannelIdentifierBase> pIdentifier);
    ~TChatChannelTabRenderInfo() override;

    std::shared_ptr<chat::TChatChannelIdentifierBase> getIdentifier() const { return m_pIdentifier; }
    int getHighlight() const { return m_Highlight; }
    /// The current tab never flashes, and a flashing or updated tab is cleared only by
    /// becoming current.
    void setHighlight(int NewHighlight);

Q_SIGNALS:
    void tabHighlightChanged(std::shared_ptr<velmo::chat::TChatChannelIdentifierBase> pIdentifiere);

private Q_SLOTS:
    void onFlashTimerTimeout();

private:
    std::shared_ptr<chat::TChatChannelIdentifierBase> m_pIdentifier;
    int m_Highlight = HighlightNone;
    QTimer m_FlashTimer;
};

} // namespace velmo::gamewindow
