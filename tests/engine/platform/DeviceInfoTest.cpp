// The desktop device id: made once, then the same for every call and every run over the store.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"

namespace engine::platform {
namespace {

class DeviceInfoTest : public ::testing::Test {
protected:
    engine::Runtime runtime;
    prefs::MemoryStore store;
};

TEST_F(DeviceInfoTest, IdIsAVersion4UuidStableAcrossCallsAndInstances) {
    std::string id;
    {
        // This instance is gone before the later ones are made, so an equal id from them can come
        // only from the store.
        DesktopDeviceInfo first(store);
        id = first.deviceId();
        EXPECT_EQ(first.deviceId(), id);
    }
    EXPECT_TRUE(isUuid(id)) << id;
    // In the 8-4-4-4-12 layout, index 14 opens the third group and holds the version. Index 19
    // opens the fourth, where the variant bits 10 leave just 8, 9, a or b.
    EXPECT_EQ(id[14], '4') << "version nibble";
    EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << "variant nibble";
    EXPECT_EQ(store.getString(kDeviceIdKey), id);
    EXPECT_EQ(DesktopDeviceInfo(store).deviceId(), id);

    prefs::MemoryStore otherInstall;
    EXPECT_NE(DesktopDeviceInfo(otherInstall).deviceId(), id);
}

// A bad value is moved to a second key ending in ".invalid" and reported once in the log; the new
// id is stored, so the next instance returns it again.
TEST_F(DeviceInfoTest, StoredValueThatIsNoUuidIsKeptAsideAndReplaced) {
    store.setString(kDeviceIdKey, "not-an-id");
    const std::string id = DesktopDeviceInfo(store).deviceId();
    EXPECT_TRUE(isUuid(id));
    EXPECT_EQ(store.getString(std::string(kDeviceIdKey) + ".invalid"), "not-an-id");
    ASSERT_EQ(runtime.log().lines().size(), 1u);
    EXPECT_NE(runtime.log().lines()[0].text.find("\"device_id\""), std::string::npos);
    EXPECT_EQ(DesktopDeviceInfo(store).deviceId(), id);
}

TEST(UuidTest, FreshIdsAreWellFormedAndDistinct) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string id = makeUuidV4();
        ASSERT_TRUE(isUuid(id)) << id;
        ASSERT_EQ(id[14], '4');
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 200u);
    // In turn: empty, one digit short, a letter that is no hex digit, a wrong separator, and one
    // digit too many.
    for (const char* bad :
         {"", "0000000-0000-4000-8000-000000000000", "00000000-0000-4000-8000-00000000000g",
          "00000000_0000-4000-8000-000000000000", "00000000-0000-4000-8000-0000000000000"}) {
        EXPECT_FALSE(isUuid(bad)) << bad;
    }
}

}  // namespace
}  // namespace engine::platform
