#pragma once
#include <QString>
namespace velmo::shared {

/// Licence files come hard-wrapped at 72 to 80 columns, and a narrow window would break those
/// lines again into long and short halves. Joins the lines of each paragraph into one line that
/// the window wraps itself; list items, headings, copyright lines and the lines of a block that
/// were short on purpose keep their own lines. Blank lines stay as they are.
QString unwrapLicenceText(const QString &text);

} // namespace velmo::shared
