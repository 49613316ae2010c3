/*
 * Opens the game's two local stores and tops up their data in memory. The list of main defaults is
 * built once and then shared. Both openers ask the store service for their store, make sure its
 * data is an object and fill the keys that are missing or null, so values already present survive.
 */
#include "game/shell/SaveStore.h"

#include "runtime/core/Services.h"
#include "runtime/storage/StoreManager.h"
#include "runtime/storage/StoredNumber.h"

namespace shell {
namespace {

std::vector<StoreDefault> makeDefaults()
{
    std::vector<StoreDefault> d = {
        {"gameLevel", 1}, {"totalScore", 0}, {"cusArr", rt::Value::array()},
        {"qelto_buns01", 0}, {"qelto_buns02", 0}, {"qelto_buns03", 0},
    };
    // "qelto_buns00" followed by the level number: ...009, then ...0010.
    for (int level = 1; level <= 16; ++level)
        d.push_back({"qelto_buns00" + std::to_string(level), 0});
    // The numbers run in two blocks, 31 to 36 and 41 to 46; 37 to 40 get no default.
    for (int n = 31; n <= 36; ++n)
        d.push_back({"icon_lock" + std::to_string(n), 0});
    for (int n = 41; n <= 46; ++n)
        d.push_back({"icon_lock" + std::to_string(n), 0});
    return d;
}

bool isMissing(const rt::Value& record, const std::string& key)
{
    // A stored null counts as missing, but 0 and an empty array count as present and are kept.
    auto it = record.find(key);
    return it == record.end() || it->is_null();
}

} // namespace

const std::vector<StoreDefault>& mainStoreDefaults()
{
    // Built on first use and never deleted, so the reference stays valid even while other statics
    // are destroyed at exit.
    static const auto* defaults = new std::vector<StoreDefault>(makeDefaults());
    return *defaults;
}

std::shared_ptr<rt::LocalStore> openMainStore()
{
    auto* stores = rt::services().stores;
    if (!stores)
        return nullptr;
    auto store = stores->getLocal(kMainStoreName);
    auto& data = store->data();
    // The key lookups and writes below need an object; data of another kind is replaced, not
    // converted.
    if (!data.is_object())
        data = rt::Value::object();
    for (const auto& [key, value] : mainStoreDefaults())
        if (isMissing(data, key))
            data[key] = value;
    return store;
}

int openSecondStore()
{
    auto* stores = rt::services().stores;
    // Without a store service the answer is 1, the same as for a missing `levellock`, so a caller
    // can't tell the two apart.
    if (!stores)
        return 1;
    auto store = stores->getLocal(kSecondStoreName);
    auto& data = store->data();
    if (!data.is_object())
        data = rt::Value::object();
    // The loop below does not add `levellock`, so a missing one is answered as 1 without being
    // written into the data.
    const int levellock = rt::storedInt(data, "levellock", 1);
    for (int dress = 1; dress <= 6; ++dress)
        for (int item = 7; item <= 25; ++item) {
            const std::string key = "dress" + std::to_string(dress) + "item" + std::to_string(item);
            if (isMissing(data, key))
                data[key] = 0;
        }
    return levellock;
}

} // namespace shell
