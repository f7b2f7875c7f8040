#pragma once
#include <QString>
namespace velmo::shared {

/// Marks that a client runs, for as long as this object lives: a file in the user's runtime
/// folder, held open. A second client finds the marker and simply keeps it open too.
class FirstInstanceTester
{
public:
    static const QString MarkerName;

    /// Raises std::runtime_error "Error from CreateFileMapping: <errno>" when the marker can
    /// neither be opened nor created.
    explicit FirstInstanceTester(const QString &folder = QString());
    ~FirstInstanceTester();
    FirstInstanceTester(const FirstInstanceTester &) = delete;
    FirstInstanceTester &operator=(const FirstInstanceTester &) = delete;

    /// True when the marker existed already, so another client was running.
    bool existedBefore() const { return m_ExistedBefore; }
    QString markerPath() const { return m_Path; }

private:
    QString m_Path;
    int m_Descriptor = -1;
    bool m_ExistedBefore = false;
};

} // namespace velmo::shared
