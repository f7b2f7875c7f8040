/*
 * Groups facts about screens, processor, operating system and graphics adapters into plain
 * structs. Each number starts at 0 and each flag at false, so a field left unfilled has a defined
 * value.
 */
#pragma once
#include <QString>
#include <QtGlobal>
// The value records that the system survey answers with.
namespace velmo::systemsurvey {

struct TScreenInfo
{
    int m_Width = 0;
    int m_Height = 0;
    bool m_Primary = false;
    qint64 m_RefreshRate = 0; ///< Whole Hz.
};

struct TProcessorInfo
{
    QString m_VendorName;
    QString m_BrandText;
    bool m_Is64BitCapable = false;
    bool m_HasSse = false;
    bool m_HasSse2 = false;
    int m_NumaNodeCount = 0;
    int m_PackageCount = 0;
    int m_CoreCount = 0;
    int m_LogicalProcessorCount = 0;
    double m_HighestMhz = 0.0;
};

struct TOperatingSystemInfo
{
    QString m_Family;
    QString m_Version;
    QString m_Extra; ///< Always empty.
};

struct TGraphicsAdapterInfo
{
    QString m_Name;
    // 64 bits wide, since 4 GiB is already one more than 32 bits can hold.
    quint64 m_MemoryBytes = 0;
    int m_VendorId = 0;
    int m_DeviceId = 0;
    QString m_DriverVersion;
};

} // namespace velmo::systemsurvey
