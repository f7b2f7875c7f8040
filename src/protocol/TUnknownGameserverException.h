#pragma once
#include <exception>
#include <string>
#include <QtGlobal>
namespace velmo::protocol {

/// A message code the client cannot read, in a stream where that is an error.
class TUnknownGameserverException : public std::exception
{
public:
    explicit TUnknownGameserverException(quint8 code);

    quint8 getCode() const { return m_Code; }
    /// "Unknown Gameserver Message: <code in decimal>".
    const char *what() const noexcept override { return m_Text.c_str(); }

private:
    quint8 m_Code;
    std::string m_Text;
};

} // namespace velmo::protocol
