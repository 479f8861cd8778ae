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
    // The pointer's type carries the signature, so the bound function can be called without a
    // cast.
    decltype(&std::strlen) length = nullptr;
    ASSERT_TRUE(libc.Bind(length, "strlen"));
    EXPECT_EQ(length("rotor"), 5u);
    EXPECT_TRUE(libc.error().empty());

    // Starts out non-null, so the check below proves that a failed Bind clears the pointer instead
    // of leaving the old value.
    decltype(&std::strlen) none = &std::strlen;
    EXPECT_FALSE(libc.Bind(none, "no_such_function_anywhere"));
    EXPECT_EQ(none, nullptr);
    EXPECT_NE(libc.error().find("no_such_function_anywhere"), std::string::npos) << libc.error();

    SharedLibrary missing("libno-such-library.so.9");
    EXPECT_FALSE(missing.loaded());
    EXPECT_NE(missing.error().find("libno-such-library.so.9"), std::string::npos) << missing.error();
    // length still holds the strlen bound from the first library, so null afterwards shows that
    // Bind clears it here too.
    EXPECT_FALSE(missing.Bind(length, "strlen"));
    EXPECT_EQ(length, nullptr);
}

struct LengthTable {
    decltype(&std::strlen) Length = nullptr;
};

TEST(SharedLibraryTest, OpensOnceAndGivesTheSameAnswerAfter) {
    int binds = 0;
    auto open = [&](std::string& error) {
        return SharedLibrary::OpenOnce<LengthTable>(
            "libc.so.6",
            [&](SharedLibrary& l, LengthTable& t) {
                // Counts runs of the binding callback; two calls to open must leave it at 1.
                ++binds;
                return l.Bind(t.Length, "strlen");
            },
            error);
    };
    std::string error;
    const LengthTable* first = open(error);
    ASSERT_NE(first, nullptr) << error;
    EXPECT_EQ(first->Length("rotor"), 5u);
    // Equal pointers mean that the second call hands back the same table, not a fresh copy.
    EXPECT_EQ(open(error), first);
    EXPECT_EQ(binds, 1);

    struct MissingTable {
        decltype(&std::strlen) Length = nullptr;
    };
    // The second pass starts with an empty string, so the reason for the failure must be given
    // again to a later caller, not just to the first.
    for (int i = 0; i < 2; ++i) {
        std::string why;
        EXPECT_EQ(SharedLibrary::OpenOnce<MissingTable>(
                      "libno-such-library.so.9",
                      [](SharedLibrary& l, MissingTable& t) { return l.Bind(t.Length, "strlen"); }, why),
                  nullptr);
        EXPECT_NE(why.find("libno-such-library.so.9"), std::string::npos) << why;
    }
}

}  // namespace
}  // namespace engine
