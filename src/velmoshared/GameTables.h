#pragma once
#include <map>
#include <set>
#include <utility>
#include <vector>
#include <QRect>
#include <QString>
#include <Qt>
// Fixed facts of the game and the keyboard that several modules share. Where a table holds
// objects of a later module (market categories, the creature placeholder's appearance type),
// this is the plain data those objects are built from.
namespace velmo::shared::tables {

/// Inventory slot number to its name, as used in the slot's image file.
inline const std::map<int, QString> InventorySlotNames = {
    {1, QStringLiteral("head")}, {2, QStringLiteral("neck")}, {3, QStringLiteral("back")},
    {4, QStringLiteral("torso")}, {5, QStringLiteral("right-hand")}, {6, QStringLiteral("left-hand")},
    {7, QStringLiteral("legs")}, {8, QStringLiteral("feet")}, {9, QStringLiteral("finger")},
    {10, QStringLiteral("hip")}, {11, QStringLiteral("store-inbox")}};
inline const std::set<int> InventorySlots = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

/// Market category id to the text id that names it (22 exists but is never shown).
inline const std::map<int, const char *> MarketCategoryTextIds = {
    {1, "market_category_armors"}, {2, "market_category_amulets"}, {3, "market_category_boots"},
    {4, "market_category_containers"}, {5, "market_category_decoration"}, {6, "market_category_food"},
    {7, "market_category_helmets"}, {8, "market_category_legs"}, {9, "market_category_others"},
    {10, "market_category_potions"}, {11, "market_category_rings"}, {12, "market_category_runes"},
    {13, "market_category_shields"}, {14, "market_category_tools"}, {15, "market_category_valuables"},
    {16, "market_category_ammo"}, {17, "market_category_axes"}, {18, "market_category_clubs"},
    {19, "market_category_distanceweapons"}, {20, "market_category_swords"}, {21, "market_category_wands"},
    {22, "market_category_premiumscrolls"}, {23, "market_category_zevevizoze"}, {99, "market_category_all_weapons"}};
/// The market's categories in the order it shows them.
inline const std::vector<int> MarketCategoryDisplayOrder = {
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 23, 14, 15, 16, 17, 18, 19, 20, 21, 99};

/// Appearance category to the name used in the appearance manager's error texts.
inline const std::map<int, QString> AppearanceCategoryNames = {
    {0, QStringLiteral("OBJECTS")}, {1, QStringLiteral("OUTFITS")}, {2, QStringLiteral("EFFECTS")},
    {3, QStringLiteral("MISSILES")}};

/// The sprite info an appearance gets when it arrives without a frame group.
struct TDefaultSpritesInfo
{
    int m_PatternWidth = 1;
    int m_PatternHeight = 1;
    int m_PatternDepth = 1;
    int m_Layers = 1;
    quint32 m_SpriteId = 0; ///< The one sprite entry.
    QString m_SpritesheetFileName;
    QRect m_SpriteRect; ///< Left 0, top 0, right -1, bottom -1: empty.
};
inline const TDefaultSpritesInfo DefaultSpritesInfo;
/// The appearance type every creature placeholder is built on: an outfit with the default sprite
/// info under frame group 0.
constexpr quint32 CreaturePlaceholderAppearanceId = 99;
constexpr int CreaturePlaceholderAppearanceCategory = 1;
constexpr int CreaturePlaceholderFrameGroup = 0;

/// The bug-report dialog's kinds in the order offered, with the text ids that name them.
inline const std::vector<int> BugReportKinds = {0, 1, 2, 3};
inline const std::map<int, const char *> BugReportKindTextIds = {
    {0, "bugreport_type_map"}, {1, "bugreport_type_typo"}, {2, "bugreport_type_technical"}, {3, "bugreport_type_other"}};

/// A Qt key code and whether the key event carried Qt::KeypadModifier.
using TKeyEntry = std::pair<int, bool>;
/// The keyboard state the movement input checks.
inline const std::vector<TKeyEntry> ModifierKeys = {
    {Qt::Key_Shift, false}, {Qt::Key_Control, false}, {Qt::Key_Alt, false}, {Qt::Key_Meta, false},
    {Qt::Key_AltGr, false}};
/// The cursor keys, then the same keys on the number pad.
inline const std::vector<TKeyEntry> ArrowKeys = {
    {Qt::Key_Up, false}, {Qt::Key_Down, false}, {Qt::Key_Left, false}, {Qt::Key_Right, false},
    {Qt::Key_Up, true}, {Qt::Key_Down, true}, {Qt::Key_Left, true}, {Qt::Key_Right, true}};

/// "/images/inventory-<name>.png", or an empty text for a slot that does not exist.
QString inventorySlotImageSource(int slot);
/// The modifiers a key event passes on: arrow keys of the number pad lose the keypad flag and so
/// act as the cursor keys; every other key keeps its modifiers.
Qt::KeyboardModifiers keyModifiersForInput(int key, Qt::KeyboardModifiers modifiers);

} // namespace velmo::shared::tables
