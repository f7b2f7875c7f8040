#pragma once
#include <memory>
#include <vector>
#include <QJsonDocument>
#include <QtGlobal>
#include "tutorial/TSessiondumpHintChatChannels.h"
#include "tutorial/TSessiondumpHintOutfit.h"
namespace velmo::creatures {
class ICreatureOutfitFactory;
class IOutfitAppearanceInstance;
} // namespace velmo::creatures
namespace velmo::tutorial {
class TSessiondumpHintBase;

/// The tutorial's hints document, read: the player's look for either sex and the hints in
/// the order of their times, hints of one moment in the order the document lists them.
///
/// The document is an object with "outfit" ({"male": outfit, "female": outfit}, each with the
/// whole numbers "id", "head", "torso", "legs", "detail", "addons") and "actions", whose keys
/// are replay times in milliseconds and whose values are lists of hint objects.
class TSessiondumpHints
{
public:
    /// Rejects a malformed document as a whole with std::invalid_argument.
    explicit TSessiondumpHints(const QJsonDocument &document, const TSessiondumpHintChatChannels &channels = {});
    virtual ~TSessiondumpHints();

    /// The outfit of the chosen sex as the factory makes it; empty without a factory.
    virtual std::shared_ptr<creatures::IOutfitAppearanceInstance>
    createOutfitInstance(bool male, const std::shared_ptr<creatures::ICreatureOutfitFactory> &pFactory) const;
    virtual std::vector<std::shared_ptr<TSessiondumpHintBase>> getHints() const { return m_Hints; }
    /// Keeps the list ordered by time; a hint goes after those of its own time.
    virtual void addHint(std::shared_ptr<TSessiondumpHintBase> pHint);
    /// Empty when every hint is triggered.
    virtual std::shared_ptr<TSessiondumpHintBase> getFirstUntriggeredHint() const;
    /// Triggers, without publishing anything, the hints before `time`.
    virtual void skipHintsBefore(qint64 time);

    const TSessiondumpHintOutfit &getMaleOutfit() const { return m_MaleOutfit; }
    const TSessiondumpHintOutfit &getFemaleOutfit() const { return m_FemaleOutfit; }

private:
    TSessiondumpHintOutfit m_MaleOutfit;
    TSessiondumpHintOutfit m_FemaleOutfit;
    std::vector<std::shared_ptr<TSessiondumpHintBase>> m_Hints;
};

} // namespace velmo::tutorial
