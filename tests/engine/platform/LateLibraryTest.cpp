// Libraries opened at their first use: a missing one is named with the loader's reason and
// answered the same each time; a present one gives the same function the loader would.

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/LateLibrary.h"

namespace engine::platform {
namespace {

TEST(LateLibraryTest, MissingLibraryIsNamedAndStaysMissing) {
    LateLibrary library("libthimble-nonexistent.so.9");
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::string error;
        EXPECT_FALSE(library.open(error));
        EXPECT_NE(error.find("cannot load libthimble-nonexistent.so.9 ("), std::string::npos) << error;
    }
}

TEST(LateLibraryTest, PresentLibraryGivesItsFunctions) {
    LateLibrary library("libm.so.6");
    std::string error;
    ASSERT_TRUE(library.open(error)) << error;
    EXPECT_EQ(error, "");
    double (*hypotFn)(double, double) = lateFunction<double(double, double)>(library, "hypot");
    EXPECT_EQ(hypotFn(3.0, 4.0), 5.0);
}

TEST(LateLibraryDeathTest, CallThatCannotBeMadeEndsTheProcessSayingWhich) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(LateLibrary("libm.so.6").function("thimble_no_such_function"), ::testing::ExitedWithCode(2),
                "libm.so.6 has no function thimble_no_such_function");
    EXPECT_EXIT(LateLibrary("libthimble-nonexistent.so.9").function("f"), ::testing::ExitedWithCode(2),
                "cannot load libthimble-nonexistent.so.9");
}

}  // namespace
}  // namespace engine::platform
