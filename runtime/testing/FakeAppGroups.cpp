/*
 * Keeps an app group's key-value pairs in a map and logs each call by name. Only setup() answers
 * through an event; reads and writes answer at once and do not check initialised, so they work
 * before set-up too.
 */
#include "runtime/testing/FakeAppGroups.h"

#include "runtime/plugins/Deliver.h"

#include <algorithm>

namespace rt::testing {

int FakeAppGroups::count(std::string_view call) const { return int(std::count(calls.begin(), calls.end(), call)); }

void FakeAppGroups::fireInitialised()
{
    initialised = true;
    dispatch(INITIALISED);
}

void FakeAppGroups::setup(std::string_view key, std::string_view group)
{
    calls.push_back("setup");
    sharedKey = key;
    groupId = group;
    if (answerSetup)
        deliverLater(weakAs<FakeAppGroups>(), [](FakeAppGroups& self) { self.fireInitialised(); });
}

// Can log from a const method because calls is mutable.
std::optional<std::string> FakeAppGroups::getKeyValue(std::string_view key) const
{
    calls.push_back("getKeyValue");
    auto it = values.find(key);
    if (it == values.end())
        return std::nullopt;
    return it->second;
}

bool FakeAppGroups::setKeyValue(std::string_view key, std::string_view value)
{
    calls.push_back("setKeyValue");
    // With writesSucceed off, the call is logged but the values stay unchanged.
    if (writesSucceed)
        values[std::string(key)] = std::string(value);
    return writesSucceed;
}

bool FakeAppGroups::removeKeyValue(std::string_view key)
{
    calls.push_back("removeKeyValue");
    // A missing key is no failure: the answer depends on writesSucceed alone.
    if (writesSucceed)
        if (auto it = values.find(key); it != values.end())
            values.erase(it);
    return writesSucceed;
}

bool FakeAppGroups::removeAll()
{
    calls.push_back("removeAll");
    if (writesSucceed)
        values.clear();
    return writesSucceed;
}

} // namespace rt::testing
