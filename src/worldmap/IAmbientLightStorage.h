#pragma once
namespace velmo::worldmap {
struct TAmbientLight;

/// Keeps the ambient light the server announces, for the renderer.
class IAmbientLightStorage
{
public:
    virtual ~IAmbientLightStorage() = default;
    virtual void setAmbientLight(const TAmbientLight &Light) = 0;
};

} // namespace velmo::worldmap
