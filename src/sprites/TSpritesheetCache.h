#pragma once
#include <boost/multi_index/hashed_index.hpp>
#include <boost/multi_index/member.hpp>
#include <boost/multi_index/sequenced_index.hpp>
#include <boost/multi_index_container.hpp>
#include <QHash>
#include "sprites/SpritesheetTypes.h"
namespace velmo::sprites {

/// The decoded sheets most recently used, at most `capacity` of them. Not locked: only the
/// sprite-sheet manager uses it, under its own mutex.
class TSpritesheetCache
{
public:
    explicit TSpritesheetCache(quint32 capacity);
    virtual ~TSpritesheetCache() = default;

    /// When full, the least recently used sheet goes first, even if the id is already cached;
    /// a cached id keeps its image and its place.
    virtual void put(const TSpritesheetID &id, const TSpritesheetPointer &image);
    /// Null when absent; a hit becomes the most recently used sheet.
    virtual TSpritesheetPointer get(const TSpritesheetID &id);

private:
    struct TEntry
    {
        TSpritesheetID m_Id;
        TSpritesheetPointer m_pImage;
    };
    struct TIdHash
    {
        std::size_t operator()(const TSpritesheetID &id) const { return qHash(id); }
    };
    using TEntries = boost::multi_index_container<
        TEntry, boost::multi_index::indexed_by<
                    boost::multi_index::sequenced<>,
                    boost::multi_index::hashed_unique<boost::multi_index::member<TEntry, TSpritesheetID, &TEntry::m_Id>, TIdHash>>>;

    quint32 m_Capacity;
    /// Least recently used first.
    TEntries m_Entries;
};

} // namespace velmo::sprites
