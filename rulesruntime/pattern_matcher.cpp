/*
 * Compiles each named pattern on demand and serves later requests from one map.
 */
#include "rulesruntime/pattern_matcher.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace vestrarules_54_0 {

const FullMatchPattern& getCachedPattern(std::string_view pattern) {
    static std::mutex mutex;
    static std::map<std::string, FullMatchPattern, std::less<>> cache;

    const std::scoped_lock lock(mutex);
    auto entry = cache.find(pattern);
    if (entry == cache.end()) {
        entry = cache.emplace(pattern, FullMatchPattern(pattern)).first;
    }
    // Map nodes never move, so the reference stays valid after the lock is released.
    return entry->second;
}

}  // namespace vestrarules_54_0
