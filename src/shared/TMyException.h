#pragma once
#include <exception>
#include <string>
namespace velmo::shared {

/// A failed check with its source location and up to two named values, for example
/// "Container.h 210: assertion failed (space = 3) (extend = -5), reason:\nspace+extend>=0".
class TMyException : public std::exception
{
public:
    /// Names left empty, and an empty reason, are left out of the text.
    TMyException(const std::string &sourceFilePath, int line, const std::string &message,
        const std::string &firstName = {}, int firstValue = 0, const std::string &secondName = {},
        int secondValue = 0, const std::string &reason = {});
    TMyException(const TMyException &) = default;
    ~TMyException() override;

    const std::string &getMessage() const { return m_Message; }
    /// The file name (without folders), a blank and the line number.
    const std::string &getLocation() const { return m_Location; }
    const char *what() const noexcept override { return m_Message.c_str(); }

private:
    std::string m_Message;
    std::string m_Location;
};

} // namespace velmo::shared
