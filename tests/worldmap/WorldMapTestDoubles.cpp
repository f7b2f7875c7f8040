/*
 * Joins instance names with single spaces for expectations, writing "?" for an entry that is null
 * or no TFakeInstance. An empty list gives an empty text.
 */
#include "WorldMapTestDoubles.h"

namespace velmo::worldmap::testdoubles {

std::string namesOf(const std::vector<std::shared_ptr<IWorldMapAppearanceInstance>> &Instances)
{
    std::string names;
    for (const auto &instance : Instances) {
        const auto *fake = dynamic_cast<const TFakeInstance *>(instance.get());
        if (!names.empty())
            names += ' ';
        names += fake ? fake->m_Name : "?";
    }
    return names;
}

} // namespace velmo::worldmap::testdoubles
