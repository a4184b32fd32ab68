// Where the store file lives on a desktop, from the environment.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/prefs.h"

namespace engine::prefs {
namespace {

// Sets (or, with nullopt, unsets) an environment variable for one scope and restores it after.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // Copied into a string at once, because the pointer from getenv may be invalid after the
        // setenv below.
        if (const char* old = getenv(name)) old_ = old;
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        // An empty old_ means the variable was not set, which differs from set to "": the first is
        // unset again, the second gets its empty value back.
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // A copy would restore the variable a second time, possibly over a later change.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Not copied, so the name must outlive the object; the string literals used here do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(PrefsDataDir, FollowsXdgThenHomeThenCurrentFolder) {
    struct Case {
        // nullopt leaves the variable unset and "" sets it to nothing; the cases expect the same
        // folder for both.
        std::optional<std::string> xdg;
        std::optional<std::string> home;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"/xdg/data", "/home/ada", "/xdg/data/thimble"},
        {std::nullopt, "/home/ada", "/home/ada/.local/share/thimble"},
        {"", "/home/ada", "/home/ada/.local/share/thimble"},
        {"relative/data", "/home/ada", "/home/ada/.local/share/thimble"},  // relative XDG paths are ignored
        {std::nullopt, std::nullopt, "./thimble-data"},
        {std::nullopt, "", "./thimble-data"},
    };
    for (const Case& c : cases) {
        // Both guards end with the loop body, so no case sees the values of the one before.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(defaultDataDir().string(), c.expected)
            << "XDG_DATA_HOME=" << c.xdg.value_or("(unset)") << " HOME=" << c.home.value_or("(unset)");
    }
}

TEST(PrefsDataDir, StoreFileSitsInTheDataFolder) {
    EXPECT_EQ(storeFile("/data/thimble").string(), "/data/thimble/prefs.sqlite");
}

}  // namespace
}  // namespace engine::prefs
