// A library opened at its first use: its functions are found by name, and a missing library or
// function is an error that says which, never a crash.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/SharedLibrary.h"

namespace engine {
namespace {

TEST(SharedLibraryTest, FindsFunctionsByNameAndSaysWhatIsMissing) {
    SharedLibrary libc("libc.so.6");
    ASSERT_TRUE(libc.loaded()) << libc.error();
    decltype(&std::strlen) length = nullptr;
    ASSERT_TRUE(libc.Bind(length, "strlen"));
    EXPECT_EQ(length("rotor"), 5u);
    EXPECT_TRUE(libc.error().empty());

    decltype(&std::strlen) none = &std::strlen;
    EXPECT_FALSE(libc.Bind(none, "no_such_function_anywhere"));
    EXPECT_EQ(none, nullptr);
    EXPECT_NE(libc.error().find("no_such_function_anywhere"), std::string::npos) << libc.error();

    SharedLibrary missing("libno-such-library.so.9");
    EXPECT_FALSE(missing.loaded());
    EXPECT_NE(missing.error().find("libno-such-library.so.9"), std::string::npos) << missing.error();
    EXPECT_FALSE(missing.Bind(length, "strlen"));
    EXPECT_EQ(length, nullptr);
}

}  // namespace
}  // namespace engine
