#pragma once
#include <memory>
#include "gamewindow/base/TDialogControllerBase.h"
namespace velmo::input { class IGameAction; }
namespace velmo::gamewindow {

/// Shows one of the tutorial's six hint pages (a caption over a picture) in a modal dialog.
class TTutorialHintDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ getCaption WRITE setCaption NOTIFY displayDataChanged)
    Q_PROPERTY(QString imagePath READ getImagePath WRITE setImagePath NOTIFY displayDataChanged) ///< Resource path.
public:
    TTutorialHintDialogController(QQmlEngine *engine, QQuickItem *parentItem, QObject *parent = nullptr);

    void createDialogItem() override;
    /// Opens the page of HintId (0 to 5); any other id empties the texts and opens nothing.
    void showHint(int hintId);

    QString getCaption() const { return m_Caption; }
    void setCaption(const QString &caption);
    QString getImagePath() const { return m_ImagePath; }
    void setImagePath(const QString &imagePath);

    Q_INVOKABLE void requestClose();

Q_SIGNALS:
    void displayDataChanged();

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

private:
    QString m_Caption;
    QString m_ImagePath;
};

} // namespace velmo::gamewindow
