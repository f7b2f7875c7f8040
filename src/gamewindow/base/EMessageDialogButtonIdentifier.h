#pragma once
#include <QMetaType>
namespace velmo::gamewindow {

/// 0 and 2 accept, 1 and 3 discard, 4 is a further action (logout, store).
enum EMessageDialogButtonIdentifier : int
{
    MessageDialogButtonOk = 0,
    MessageDialogButtonCancel = 1,
    MessageDialogButtonYes = 2,
    MessageDialogButtonNo = 3,
    MessageDialogButtonAdditional = 4,
};

} // namespace velmo::gamewindow
Q_DECLARE_METATYPE(velmo::gamewindow::EMessageDialogButtonIdentifier)
