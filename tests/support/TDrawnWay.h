#pragma once
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>
#include "worldmap/TWorldMapSubfieldCoordinate.h"
namespace velmo::testsupport {

/// A line between client and server for walking tests: each message is this late in each
/// direction, and from the moment the player changes their mind, or some time before it, the
/// server's answers, or the client's messages, stall once for this long.
struct TLine
{
    const char *m_Name;
    int m_DelayEachWay;
    /// Of the server's answers.
    int m_Stall;
    /// Of the client's messages.
    int m_UplinkStall = 0;
    /// How long before the change of mind the stalls start.
    int m_StallLead = 0;
    /// How much later than the client reckons each of the server's steps comes, as where the
    /// server's steps fall on its own ticks.
    int m_LateStep = 0;
};

inline void PrintTo(const TLine &Line, std::ostream *pStream)
{
    *pStream << Line.m_Name;
}

/// Where a walking creature is drawn, sample by sample: notes each sample that lies back against
/// the way, which leads along each axis one way only (+1 towards growing coordinates, -1 the
/// other way).
class TDrawnWay
{
public:
    /// Sub-fields that the truncation of the drawn offsets may wobble by.
    static constexpr int Wobble = 2;

    TDrawnWay(int SignX, int SignY) : m_SignX(SignX), m_SignY(SignY) {}

    void sample(const worldmap::TWorldMapSubfieldCoordinate &Drawn, const std::string &When = std::string())
    {
        const int x = Drawn.getX() * m_SignX;
        const int y = Drawn.getY() * m_SignY;
        if (m_Samples > 0 && (x < m_FurthestX - Wobble || y < m_FurthestY - Wobble) && m_BackMoves.size() < 5) {
            m_BackMoves.push_back(When + " from " + std::to_string(m_FurthestX * m_SignX) + ","
                                  + std::to_string(m_FurthestY * m_SignY) + " to " + std::to_string(Drawn.getX()) + ","
                                  + std::to_string(Drawn.getY()));
        }
        m_FurthestX = m_Samples > 0 ? std::max(m_FurthestX, x) : x;
        m_FurthestY = m_Samples > 0 ? std::max(m_FurthestY, y) : y;
        ++m_Samples;
    }
    /// The first few samples that went back, each from the furthest point reached before.
    const std::vector<std::string> &backMoves() const { return m_BackMoves; }

private:
    int m_SignX;
    int m_SignY;
    int m_FurthestX = 0;
    int m_FurthestY = 0;
    int m_Samples = 0;
    std::vector<std::string> m_BackMoves;
};

} // namespace velmo::testsupport
