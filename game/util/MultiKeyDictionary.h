#pragma once
// A dictionary keyed by two keys: K1 to an inner dictionary from K2 to V. It is an
// std::unordered_map underneath, so the outer map's own operations stay available.

#include <unordered_map>

namespace thimble {

template <class K1, class K2, class V>
class MultiKeyDictionary : public std::unordered_map<K1, std::unordered_map<K2, V>> {
public:
    using Inner = std::unordered_map<K2, V>;
    using Outer = std::unordered_map<K1, Inner>;

    /// The inner dictionary for key1; an absent key first gets an empty one, so this never fails.
    using Outer::operator[];

    /// True when key1 has an inner dictionary that holds key2. Creates nothing.
    bool ContainsKey(const K1& key1, const K2& key2) const {
        const auto it = this->find(key1);
        return it != this->end() && it->second.find(key2) != it->second.end();
    }
};

}  // namespace thimble
