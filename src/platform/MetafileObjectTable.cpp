/*
 * Keeps a fixed number of slots, each empty or holding one object, beside a sorted set of the free
 * indexes. add fills the lowest free index, and remove empties a slot and returns its index to the
 * set.
 */
#include "platform/MetafileObjectTable.h"

#include <algorithm>

namespace brivo {

// A negative size gives an empty table, so every add on it returns -1.
MetafileObjectTable::MetafileObjectTable(int size) : slots_(static_cast<size_t>(std::max(size, 0)))
{
    for (int i = 0; i < this->size(); ++i)
        free_.insert(free_.end(), i);
}

int MetafileObjectTable::add(MetafileObject object)
{
    if (free_.empty())
        return -1;
    // set::begin is the smallest index, so after removing slot 1 from slots 0 to 3 the next add
    // reuses 1 before 4.
    const int index = *free_.begin();
    free_.erase(free_.begin());
    slots_[static_cast<size_t>(index)] = std::move(object);
    return index;
}

const MetafileObject *MetafileObjectTable::at(int index) const
{
    if (index < 0 || index >= size() || !slots_[static_cast<size_t>(index)])
        return nullptr;
    return &*slots_[static_cast<size_t>(index)];
}

bool MetafileObjectTable::remove(int index)
{
    if (index < 0 || index >= size() || !slots_[static_cast<size_t>(index)])
        return false;
    slots_[static_cast<size_t>(index)].reset();
    free_.insert(index);
    return true;
}

} // namespace brivo
