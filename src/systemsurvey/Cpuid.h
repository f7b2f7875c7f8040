#pragma once
#include <functional>
#include <QByteArray>
#include <QString>
#include <QtGlobal>
namespace velmo::systemsurvey {

struct TCpuidRegisters
{
    quint32 m_Eax = 0;
    quint32 m_Ebx = 0;
    quint32 m_Ecx = 0;
    quint32 m_Edx = 0;
};

/// Answers one CPUID leaf; all zeros for a leaf the processor does not have.
using TCpuidFunction = std::function<TCpuidRegisters(quint32 leaf)>;

/// The processor's own answer; all zeros on processors without CPUID.
TCpuidRegisters queryCpuid(quint32 leaf);

/// The maker's name for the 12-character vendor text of leaf 0, "Unknown Manufacturer" for
/// any text we do not know.
QString vendorName(const QByteArray &vendorText);

} // namespace velmo::systemsurvey
