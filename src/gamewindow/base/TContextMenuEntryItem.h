#pragma once
#include <QObject>
#include <QString>
namespace velmo::gamewindow {

/// One row of the window-wide context menu: a text with an optional modifier hint and check
/// box, or a separator line. The menu view reports a click as toggled() then triggered().
class TContextMenuEntryItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text CONSTANT)
    /// The modifier click that does the same; empty for none.
    Q_PROPERTY(QString shortcutString READ shortcutString CONSTANT)
    Q_PROPERTY(bool isSeparator READ isSeparator CONSTANT)
    Q_PROPERTY(bool checkable READ checkable CONSTANT)
    Q_PROPERTY(bool checked READ checked CONSTANT)
public:
    TContextMenuEntryItem(const QString &text, const QString &shortcutString, bool isSeparator,
                          QObject *parent = nullptr);

    QString text() const { return m_Text; }
    QString shortcutString() const { return m_ShortcutString; }
    bool isSeparator() const { return m_IsSeparator; }
    bool checkable() const { return m_Checkable; }
    bool checked() const { return m_Checked; }
    /// Set while the entry is built, before the menu shows it.
    void setCheckable(bool checkable) { m_Checkable = checkable; }
    void setChecked(bool checked) { m_Checked = checked; }

Q_SIGNALS:
    void triggered();
    /// Sent before triggered(), with the check state the click asks for.
    void toggled(bool Checked);

private:
    QString m_Text;
    QString m_ShortcutString;
    bool m_IsSeparator;
    bool m_Checkable = false;
    bool m_Checked = false;
};

} // namespace velmo::gamewindow
