/*
 * Puts the whole exception text together in the constructor, so what() merely hands out a stored
 * string and formats nothing while an exception is in flight.
 */
#include "TMyException.h"

namespace velmo::shared {
namespace {

// The name decides whether a value is shown: an empty name drops even a non-zero value.
std::string namedValue(const std::string &name, int value)
{
    return name.empty() ? std::string() : " (" + name + " = " + std::to_string(value) + ")";
}

} // namespace

TMyException::TMyException(const std::string &sourceFilePath, int line, const std::string &message,
    const std::string &firstName, int firstValue, const std::string &secondName, int secondValue,
    const std::string &reason)
{
    // Paths from __FILE__ use either separator, depending on the compiler that built us.
    const std::size_t separator = sourceFilePath.find_last_of("/\\");
    // "src/shared/A.cpp" and "src\shared\A.cpp" both give "A.cpp".
    const std::string fileName = separator == std::string::npos ? sourceFilePath : sourceFilePath.substr(separator + 1);
    m_Location = fileName + " " + std::to_string(line);
    m_Message = m_Location + ": " + message + namedValue(firstName, firstValue) + namedValue(secondName, secondValue);
    if (!reason.empty()) {
        m_Message += ", reason:\n" + reason;
    }
}

TMyException::~TMyException() = default;

} // namespace velmo::shared
