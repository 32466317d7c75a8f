#pragma once
// The table of graphics objects of one playback. Its size comes from the
// metafile's header; a new object takes the lowest free slot, which is how the
// records that select and delete objects number them.
#include "platform/MetafileObjects.h"

#include <optional>
#include <set>
#include <vector>

namespace brivo {

class MetafileObjectTable {
public:
    explicit MetafileObjectTable(int size);

    // Index of the slot the object went to, or -1 when the table is full.
    int add(MetafileObject object);
    // The object in slot `index`, or nullptr for an empty or invalid slot.
    const MetafileObject *at(int index) const;
    // Empties the slot; false when it was empty or invalid.
    bool remove(int index);
    int size() const { return static_cast<int>(slots_.size()); }

private:
    std::vector<std::optional<MetafileObject>> slots_;
    std::set<int> free_; // kept sorted, so the lowest free slot is found at once
};

} // namespace brivo
