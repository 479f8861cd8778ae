/*
 * Checks that ReadTextFile returns either the whole text of a regular file within a byte cap or an
 * error saying why not, and that Log::Printable makes text fit for a log line. The file tests
 * build their inputs in a temporary folder that the fixture removes afterwards. The result
 * converts to bool, and callers test it before using Text or Error.
 */
#include "engine/resources/TextFile.h"

#include "engine/core/Log.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using engine::ReadTextFile;

class TextFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = fs::temp_directory_path() / ("rf_textfile_" + std::to_string(::getpid()));
        fs::remove_all(_dir);
        fs::create_directories(_dir);
    }
    void TearDown() override { fs::remove_all(_dir); }

    fs::path Write(const std::string& name, const std::string& text) {
        const fs::path file = _dir / name;
        // Binary mode writes the bytes unchanged, so the file size equals the string length that
        // the caps are compared with.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    fs::path _dir;
};

TEST_F(TextFileTest, ReadsARegularFileWithinItsCap) {
    const fs::path file = Write("a.json", "{\"x\": 1}\n");
    // The text is exactly 9 bytes, so the cap is inclusive. An empty file likewise passes a cap of
    // 0.
    auto read = ReadTextFile(file, 9);
    ASSERT_TRUE(read) << read.Error;
    EXPECT_EQ(*read.Text, "{\"x\": 1}\n");
    EXPECT_TRUE(ReadTextFile(Write("empty.json", ""), 0));
}

// Each of these once threw, blocked or read without bound; each must come back at once with a reason.
TEST_F(TextFileTest, RefusesWhatIsNotAFileItCanReadWholeWithoutBlocking) {
    const fs::path folder = _dir / "folder.json";
    fs::create_directories(folder);
    const fs::path fifo = _dir / "pipe.json";
    // Opening a pipe for reading normally waits for a writer, and none exists here, so it has to
    // be recognised before a blocking open.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path loop = _dir / "loop.json";
    // The link points to itself, so following it fails with an error other than "not found", hence
    // a different reason from the missing file's.
    fs::create_symlink(loop, loop);
    const fs::path big = Write("big.json", std::string(2048, ' '));

    struct Case {
        fs::path File;
        std::string Reason;
    } cases[] = {
        {folder, "is a directory"},
        {fifo, "is a named pipe"},
        {loop, "cannot be examined"},
        {_dir / "missing.json", "does not exist"},
        {big, "is 2048 bytes, over the limit of 1024"},
        {"/dev/zero", "is a device"},
    };
    for (const Case& c : cases) {
        auto read = ReadTextFile(c.File, 1024);
        EXPECT_FALSE(read) << c.File;
        // Finding the reason at position 0 is a starts-with test, so the message may carry further
        // detail after it.
        EXPECT_EQ(read.Error.rfind(c.Reason, 0), 0u) << c.File << ": " << read.Error;
    }
}

// Newline, tab, quote and backslash get short escapes; other control bytes and invalid UTF-8
// become \x and two hex digits, byte by byte. The length of 14 keeps the embedded NUL in the third
// input.
TEST(PrintableTest, EscapesWhatALogLineMustNotCarryAndCutsLongText) {
    struct Case {
        std::string Text;
        std::string Shown;
    } cases[] = {
        {"plain text", "plain text"},
        {"line\nbreak\ttab \"quoted\" back\\slash", "line\\nbreak\\ttab \\\"quoted\\\" back\\\\slash"},
        {std::string("nul\0bell\a\x1b[31m", 14), "nul\\x00bell\\x07\\x1b[31m"},
        {"caf\xc3\xa9 \xe2\x82\xac", "caf\xc3\xa9 \xe2\x82\xac"},           // valid UTF-8 stays as it is
        {"bad \xc3 \xff \xed\xa0\x80", "bad \\xc3 \\xff \\xed\\xa0\\x80"},  // lone lead, 0xff, a surrogate
    };
    for (const Case& c : cases) EXPECT_EQ(engine::Log::Printable(c.Text), c.Shown);
    // The limit counts the text kept, and the dots come on top: 10 characters plus 3.
    EXPECT_EQ(engine::Log::Printable(std::string(500, 'x'), 10), std::string(10, 'x') + "...");
}

}  // namespace
