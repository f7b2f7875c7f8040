#pragma once
#include "input/TMouseBinding.h"
namespace velmo::input {

/// The built-in binding table of each control scheme (EControlScheme), handed to
/// TMouseInputToGameActionMapper::addControlScheme. Built once, on first use.
const TMouseBindingTable &classicMouseBindings();
const TMouseBindingTable &legacyMouseBindings();
const TMouseBindingTable &leftSmartClickMouseBindings();

} // namespace velmo::input
