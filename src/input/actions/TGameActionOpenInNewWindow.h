#pragma once
#include "input/actions/TGameActionOpen.h"
namespace velmo::input {

/// Opens a container object in a new window.
class TGameActionOpenInNewWindow : public TGameActionOpen
{
public:
    using TGameActionOpen::TGameActionOpen;
    int getType() const override { return GameActionTypeOpenInNewWindow; }
};

} // namespace velmo::input
