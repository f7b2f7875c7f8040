#pragma once
#include <QString>
#include "gamewindow/base/TDialogControllerBase.h"
namespace velmo::gamewindow {

/// Asks for one line of text under a caption and a description. OK with text reports it
/// through textEntered; OK with an empty field counts as a cancel and emits abort().
class TGenericEnterTextDialogController : public TDialogControllerBase
{
    Q_OBJECT
public:
    TGenericEnterTextDialogController(const QString &caption, const QString &description, int maxInputLength,
                                      QQmlEngine *engine, QQuickItem *parentItem, QObject *parent = nullptr);

    void createDialogItem() override;
    /// Shows the dialog with the field preset to the text.
    virtual void showDialog(const QString &EnteredText);

    QString getEnteredText() const { return m_EnteredText; }
    QString getCaption() const { return m_Caption; }
    /// Takes effect the next time the dialog is shown.
    void setCaption(const QString &caption) { m_Caption = caption; }

public Q_SLOTS:
    void onCancelClicked();
    void onOkClicked(QString EnteredText);
    virtual void onControllerFinished();

Q_SIGNALS:
    void textEntered(QString EnteredText);

private:
    QString m_Caption;
    QString m_Description;
    int m_MaxInputLength;
    QString m_EnteredText;
};

} // namespace velmo::gamewindow
