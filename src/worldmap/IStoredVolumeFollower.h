#pragma once
namespace velmo::worldmap {
class TWorldMapCuboid;

/// Something that keeps only what lies inside the part of the map the client stores, such as
/// the effects.
class IStoredVolumeFollower
{
public:
    virtual ~IStoredVolumeFollower() = default;
    virtual void setStoredVolume(const TWorldMapCuboid &Volume) = 0;
};

} // namespace velmo::worldmap
