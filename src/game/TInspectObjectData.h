#pragma once
#include <memory>
#include <utility>
#include <vector>
#include <QMetaType>
#include <QString>
namespace velmo::game {
class IDialogAppearanceInstance;

/// One entry of the inspect-object or inspect-player dialog.
struct TInspectObjectData
{
    QString m_Name;
    /// May be empty.
    std::shared_ptr<IDialogAppearanceInstance> m_pAppearanceInstance;
    /// Shown on the picture: the count of a stack of more than one, else empty.
    QString m_CountText;
    /// The slot the object is worn in, 1 to 13; s_NoInventorySlot when it is not worn.
    int m_InventorySlot = s_NoInventorySlot;
    std::vector<int> m_ImbuementIconIds;
    /// Label and value.
    std::vector<std::pair<QString, QString>> m_Details;

    static constexpr int s_NoInventorySlot = 99;
};

} // namespace velmo::game

Q_DECLARE_METATYPE(std::vector<velmo::game::TInspectObjectData>)
