#pragma once
// What the level shop's clips reach through the root: the ad manager and the main save store
// with its unlock flags.
#include "game/services/AdMobAsV3.h"
#include "game/shell/Main.h"
#include "runtime/storage/LocalStore.h"
#include "runtime/storage/StoredNumber.h"

#include <memory>
#include <string_view>

namespace steps1 {

inline std::shared_ptr<services::AdMobAsV3> adMobOf(const rt::DisplayObject* o)
{
    auto* root = shell::rootMain(o);
    return root ? root->adMob() : nullptr;
}

// The main save store's record; null before the home page opened it.
inline rt::Value* mainStoreData(const rt::DisplayObject* o)
{
    auto* root = shell::rootMain(o);
    return root && root->sharedObj() ? &root->sharedObj()->data() : nullptr;
}

inline void flushMainStore(const rt::DisplayObject* o)
{
    if (auto* root = shell::rootMain(o); root && root->sharedObj())
        root->sharedObj()->flush();
}

// A flag of the main store is 1; a missing ("cleared") key is not.
inline bool flagIsOne(const rt::Value* data, std::string_view key)
{
    return data && rt::storedInt(*data, key, 0) == 1;
}

} // namespace steps1
