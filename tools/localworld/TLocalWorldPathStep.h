#pragma once
namespace velmo::tools {

/// A step of a path by its direction as the client numbers them: 1 east, counter-clockwise to
/// 8 south-east; none for another number.
struct TLocalWorldPathStep
{
    int m_Dx = 0;
    int m_Dy = 0;
    const char *m_Name = "nowhere";

    static TLocalWorldPathStep ofDirection(int pathDirection)
    {
        static const TLocalWorldPathStep steps[] = {{1, 0, "east"},        {1, -1, "north-east"}, {0, -1, "north"},
                                                    {-1, -1, "north-west"}, {-1, 0, "west"},       {-1, 1, "south-west"},
                                                    {0, 1, "south"},        {1, 1, "south-east"}};
        return pathDirection >= 1 && pathDirection <= 8 ? steps[pathDirection - 1] : TLocalWorldPathStep{};
    }
};

} // namespace velmo::tools
