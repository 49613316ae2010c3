// The installed-games store over a fresh data folder, with and without the consent rights.
#include "game/boot/AdvertConsent.h"
#include "game/com/ombrix/StorageInstalledGames.h"
#include "game/com/privacy/TextFile.h"
#include "game/services/AppGroup.h"
#include "runtime/core/Services.h"
#include "runtime/storage/FileRoots.h"
#include "runtime/storage/LocalStore.h"
#include "runtime/storage/StoreManager.h"
#include "runtime/testing/FakeApplicationServices.h"
#include "runtime/testing/FakeAppGroups.h"
#include "runtime/testing/FakePlugins.h"
#include "runtime/testing/Harness.h"

#include <gtest/gtest.h>

namespace {

using com::ombrix::StorageInstalledGames;

// Exactly 32 characters, which is where the length byte 0x20 in the expected file comes from.
constexpr const char* kKey = "0123456789abcdef0123456789abcdef";
// The same relative path is used under each storage root.
const std::string kFile = std::string(StorageInstalledGames::DIRECTORY) + "/" + StorageInstalledGames::FILE_NAME;

// Consent and app group are static state, so they are reset around each test. The constructor body
// runs after the harness and the fakes are built, and the destructor body before they go, so both
// resets happen with the services in place.
class InstalledGames : public testing::Test {
protected:
    InstalledGames() { boot::AdvertConsent::resetForTests(); services::AppGroup::resetForTests(); }
    ~InstalledGames() override
    {
        boot::AdvertConsent::resetForTests();
        services::AppGroup::resetForTests();
    }
    // Tests that leave this out run without the consent rights.
    void withRights() { (void)boot::AdvertConsent::init(); }
    std::optional<std::vector<std::uint8_t>> file(rt::FileRoot root)
    {
        return rt::services().files->readBytes(root, kFile);
    }
    // An absent entry reads as an empty string, so a store that was not written and an empty list
    // look alike here.
    std::string storeList() { return rt::services().stores->getLocal(StorageInstalledGames::DIRECTORY)->data().value("list", ""); }

    rt::testing::Harness h{rt::testing::HarnessOptions::withoutLibrary()};
    rt::testing::FakePlugins fakes;
};

// The files hold a two-byte length, high byte first, and then the text: 00 20 followed by the 32
// characters. The fourth place, the local store, holds the bare text.
TEST_F(InstalledGames, FreshDeviceWithBothRightsWritesTheKeyInFourPlaces)
{
    withRights();
    StorageInstalledGames store(kKey);
    EXPECT_EQ(store.istalledGames(), kKey);
    ASSERT_TRUE(store.externalWrite());
    std::vector<std::uint8_t> expected{0x00, 0x20};
    expected.insert(expected.end(), kKey, kKey + 32);
    for (auto root : {rt::FileRoot::AppStorage, rt::FileRoot::Documents, rt::FileRoot::User}) {
        const auto bytes = file(root);
        ASSERT_TRUE(bytes) << int(root);
        EXPECT_EQ(*bytes, expected) << int(root);
    }
    EXPECT_EQ(storeList(), kKey);
}

// The empty part and "ab" are dropped, while three characters are enough to stay. k22 is in both
// places but appears once, and it now comes before k11.
TEST_F(InstalledGames, LoadingDropsShortPartsMergesPlacesAndFlipsTheOrder)
{
    withRights();
    ASSERT_TRUE(com::privacy::writeTextFile(rt::FileRoot::AppStorage, kFile, "k11,,ab,k22"));
    ASSERT_TRUE(com::privacy::writeTextFile(rt::FileRoot::Documents, kFile, "k22,k33"));
    StorageInstalledGames store;
    EXPECT_EQ(store.istalledGames(), "k22,k11,k33");
}

// The key given to the constructor is not listed either, and the file that was already there must
// keep its content.
TEST_F(InstalledGames, WithoutRightsNothingIsReadOrWritten)
{
    ASSERT_TRUE(com::privacy::writeTextFile(rt::FileRoot::AppStorage, kFile, "k11"));
    StorageInstalledGames store(kKey);
    EXPECT_EQ(store.istalledGames(), "");
    EXPECT_FALSE(store.externalWrite());
    EXPECT_FALSE(file(rt::FileRoot::Documents));
    const auto bytes = file(rt::FileRoot::AppStorage);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(com::privacy::decodeTextFile(*bytes), "k11");
}

// Ids and keys are paired by position. The own id is looked for in the external path, and another
// id counts when its folder exists beside it: com.maker.one replaced by com.maker.two gives an
// existing folder, so k2222 is added. When a condition fails, the list stays at the current key.
TEST_F(InstalledGames, SiblingProbe)
{
    withRights();
    fakes.applicationServices->externalFiles = "/ext/Android/data/com.maker.one/files";
    fakes.applicationServices->existingFolders = {"/ext/Android/data/com.maker.two", "/ext/Android/data/x"};
    const struct {
        const char* name;
        std::string ids, keys;
        std::string expected;
    } rows[] = {
        {"sibling folder present", "com.maker.one,com.maker.two", std::string(kKey) + ",k2222", std::string(kKey) + ",k2222"},
        {"current key absent", "com.maker.one,com.maker.two", "k1111,k2222", kKey},
        {"own package id not in the path", "com.maker.zero,com.maker.two", std::string(kKey) + ",k2222", kKey},
        {"a path for a package id", "com.maker.one,../x", std::string(kKey) + ",k3333", kKey},
        {"unequal lists pair up to the shorter", "com.maker.one,com.maker.two,com.maker.three",
         std::string(kKey) + ",k2222", std::string(kKey) + ",k2222"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (void)rt::services().files->remove(rt::FileRoot::AppStorage, kFile);
        (void)rt::services().files->remove(rt::FileRoot::Documents, kFile);
        (void)rt::services().files->remove(rt::FileRoot::User, kFile);
        // Loading merges all four places, so a key found in one row would turn up in the next
        // unless each of them is cleared.
        rt::services().stores->getLocal(StorageInstalledGames::DIRECTORY)->data() = rt::Value::object();
        StorageInstalledGames store(kKey);
        store.retrieveInstalledGamesFromExternalFilesDir(kKey, row.ids, row.keys);
        EXPECT_EQ(store.istalledGames(), row.expected);
    }
}

// Each round builds its own harness, because the manufacturer must be in the settings before the
// harness starts.
TEST(AppGroupStore, EnabledOnlyOnAnAppleDeviceOnceInitialised)
{
    for (const char* maker : {"Linux", "iOS"}) {
        SCOPED_TRACE(maker);
        boot::AdvertConsent::resetForTests();
        services::AppGroup::resetForTests();
        auto options = rt::testing::HarnessOptions::withoutLibrary();
        options.settings.set("device.manufacturer", maker);
        rt::testing::Harness h(options);
        rt::testing::FakePlugins fakes;
        (void)boot::AdvertConsent::init();
        services::AppGroup::init();
        EXPECT_FALSE(services::AppGroup::instance().isEnabled()) << "before the plug-in's answer";
        // The plug-in answers on a later frame; until then the group reports itself as disabled on
        // both devices.
        h.step(2);
        const bool apple = std::string(maker) == "iOS";
        EXPECT_EQ(services::AppGroup::instance().isEnabled(), apple);
        StorageInstalledGames store(kKey);
        EXPECT_EQ(store.enabledAppGroup(), apple);
        if (apple) {
            // On an Apple device the key goes to the shared group, and no file is written to app
            // storage.
            EXPECT_EQ(services::AppGroup::instance().getKeyValue(StorageInstalledGames::FILE_NAME_APP_GROUP), kKey);
            EXPECT_FALSE(rt::services().files->readBytes(rt::FileRoot::AppStorage, kFile));
        }
        // Done inside the loop body, while this round's harness still exists.
        services::AppGroup::resetForTests();
        boot::AdvertConsent::resetForTests();
    }
}

} // namespace
