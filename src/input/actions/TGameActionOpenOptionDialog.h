#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/IGameAction.h"
namespace velmo::input {

/// Opens the options dialog at a page: 0 general, 2 graphics, 3 messages, 4 hotkeys, 5 help.
class TGameActionOpenOptionDialog : public IGameAction
{
public:
    explicit TGameActionOpenOptionDialog(int page) : m_Page(page) {}
    int getType() const override { return GameActionTypeOpenOptionDialog; }
    int getPage() const { return m_Page; }

private:
    int m_Page;
};

} // namespace velmo::input
