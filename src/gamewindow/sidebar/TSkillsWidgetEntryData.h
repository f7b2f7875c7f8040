#pragma once
#include <QColor>
#include <QObject>
#include <QString>
namespace velmo::gamewindow {

/// One row of the skills widget: a caption with its value, an optional slim bar and a tooltip,
/// or one of the rows that only divide the list. Views read its enumerations through the QML
/// type "SkillsWidgetEntryData".
class TSkillsWidgetEntryData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ getCaption NOTIFY changed)
    Q_PROPERTY(QString valueString READ getValueString NOTIFY changed)
    Q_PROPERTY(int valueStringColor READ getValueStringColor NOTIFY changed) ///< An EValueColorType.
    Q_PROPERTY(QString tooltip READ getTooltip NOTIFY changed)
    /// The row has a bar and the player has not hidden it.
    Q_PROPERTY(bool progressBarVisible READ isProgressBarVisible NOTIFY changed)
    Q_PROPERTY(QColor progressBarColor READ getProgressBarColor NOTIFY changed)
    Q_PROPERTY(double progressBarValue READ getProgressBarValue NOTIFY changed) ///< From 0 to 1.
    Q_PROPERTY(int separatorType READ getSeparatorType NOTIFY changed) ///< An ESeparatorType.
    /// Set for the one update in which the shown value changed in a way the player should notice.
    Q_PROPERTY(bool changeHighlight READ hasChangeHighlight NOTIFY changed)
    Q_PROPERTY(bool showButton READ isButtonShown NOTIFY changed)
public:
    enum ESeparatorType
    {
        NONE = 0,
        BIGGER_SPACE = 1,
        SEPARATOR = 2,
        CAPTION = 3,
        XP_BOOST_BUTTON = 4,
    };
    Q_ENUM(ESeparatorType)
    enum EValueColorType
    {
        DEFAULT = 0,
        MODIFIER_POSITIVE = 1,
        MODIFIER_NEGATIVE = 2,
        MODIFIER_ZERO = 3,
    };
    Q_ENUM(EValueColorType)

    /// Only for the QML type registration, which reads the enumerations.
    TSkillsWidgetEntryData();
    TSkillsWidgetEntryData(int Kind, const QString &Caption, bool HasProgressBar, ESeparatorType SeparatorType);
    ~TSkillsWidgetEntryData() override;

    int getKind() const { return m_Kind; }
    bool hasProgressBar() const { return m_HasProgressBar; }
    QString getCaption() const { return m_Caption; }
    QString getValueString() const { return m_ValueString; }
    int getValueStringColor() const { return m_ValueStringColor; }
    QString getTooltip() const { return m_Tooltip; }
    bool isProgressBarVisible() const { return m_HasProgressBar && m_ProgressBarShown; }
    bool isProgressBarShown() const { return m_ProgressBarShown; }
    QColor getProgressBarColor() const { return m_ProgressBarColor; }
    double getProgressBarValue() const { return m_ProgressBarValue; }
    int getSeparatorType() const { return m_SeparatorType; }
    bool hasChangeHighlight() const { return m_ChangeHighlight; }
    bool isButtonShown() const { return m_ShowButton; }

    // Each emits changed only when the value differs.
    void setValueString(const QString &Value);
    void setValueStringColor(EValueColorType Color);
    void setTooltip(const QString &Tooltip);
    void setProgressBarShown(bool Shown);
    void setProgressBarColor(const QColor &Color);
    void setProgressBarValue(double Value);
    void setChangeHighlight(bool Highlight);
    void setShowButton(bool Show);

Q_SIGNALS:
    void changed();

private:
    template <typename T> void assign(T &Field, const T &Value);

    int m_Kind = 0;
    QString m_Caption;
    QString m_ValueString;
    EValueColorType m_ValueStringColor = DEFAULT;
    QColor m_ProgressBarColor;
    double m_ProgressBarValue = 0;
    bool m_HasProgressBar = false;
    bool m_ProgressBarShown = true;
    ESeparatorType m_SeparatorType = NONE;
    QString m_Tooltip;
    bool m_ChangeHighlight = false;
    bool m_ShowButton = false;
};

} // namespace velmo::gamewindow
