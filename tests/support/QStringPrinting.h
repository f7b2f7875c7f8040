#pragma once
#include <ostream>
#include <QString>

// Failures show texts as text, not as UTF-16 bytes.
inline void PrintTo(const QString &Text, std::ostream *os)
{
    *os << '"' << Text.toStdString() << '"';
}
