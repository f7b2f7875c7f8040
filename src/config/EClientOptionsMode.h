#pragma once
namespace velmo::config {

/// Where the client options come from.
enum EClientOptionsMode : int
{
    ClientOptionsModeNormal = 0,   ///< clientoptions.json, saved on demand and at exit
    ClientOptionsModeTutorial = 1, ///< the built-in tutorial options, never saved
};

} // namespace velmo::config
