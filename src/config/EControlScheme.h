#pragma once
namespace velmo::config {

/// Mouse control schemes; each is one table of mouse bindings.
enum EControlScheme : int
{
    ControlSchemeClassic = 1,
    ControlSchemeLegacy = 2,
    ControlSchemeLeftSmartClick = 3,
};

} // namespace velmo::config
