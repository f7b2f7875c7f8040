/*
 * Stores what one row shows and tells the view when it changes. Kind, caption, the presence of a
 * bar and the separator type are fixed at construction; the setters pass their value to one
 * helper, which filters out repeats.
 */
#include "TSkillsWidgetEntryData.h"

namespace velmo::gamewindow {

TSkillsWidgetEntryData::TSkillsWidgetEntryData() = default;

TSkillsWidgetEntryData::TSkillsWidgetEntryData(int Kind, const QString &Caption, bool HasProgressBar,
                                               ESeparatorType SeparatorType)
    : m_Kind(Kind), m_Caption(Caption), m_HasProgressBar(HasProgressBar), m_SeparatorType(SeparatorType)
{
}

TSkillsWidgetEntryData::~TSkillsWidgetEntryData() = default;

// The field is stored before the signal goes out, so a slot that reads the property sees the new
// value. Both arguments must have the same type T, and doubles are compared exactly.
template <typename T> void TSkillsWidgetEntryData::assign(T &Field, const T &Value)
{
    if (Field != Value) {
        Field = Value;
        Q_EMIT changed();
    }
}

void TSkillsWidgetEntryData::setValueString(const QString &Value)
{
    assign(m_ValueString, Value);
}

void TSkillsWidgetEntryData::setValueStringColor(EValueColorType Color)
{
    assign(m_ValueStringColor, Color);
}

void TSkillsWidgetEntryData::setTooltip(const QString &Tooltip)
{
    assign(m_Tooltip, Tooltip);
}

void TSkillsWidgetEntryData::setProgressBarShown(bool Shown)
{
    assign(m_ProgressBarShown, Shown);
}

void TSkillsWidgetEntryData::setProgressBarColor(const QColor &Color)
{
    assign(m_ProgressBarColor, Color);
}

void TSkillsWidgetEntryData::setProgressBarValue(double Value)
{
    assign(m_ProgressBarValue, Value);
}

void TSkillsWidgetEntryData::setChangeHighlight(bool Highlight)
{
    assign(m_ChangeHighlight, Highlight);
}

void TSkillsWidgetEntryData::setShowButton(bool Show)
{
    assign(m_ShowButton, Show);
}

} // namespace velmo::gamewindow
