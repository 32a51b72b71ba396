/*
 * Checks that opening a TFileStream on a path creates or empties the file, and that a refused open
 * raises EFCreateError with the path. Each test works in its own temporary folder, removed with
 * its contents afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "platform/rtl/Classes.h"

namespace {

namespace fs = std::filesystem;

class FileStream : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep simultaneous runs out of each other's folders.
        FDir = fs::temp_directory_path() /
               ("korvane-rtl-" + std::to_string(::getpid()) + "-" + test->name());
        fs::create_directories(FDir);
    }
    void TearDown() override { fs::remove_all(FDir); }

    static std::string Content(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    fs::path FDir;
};

TEST_F(FileStream, CreatesOrEmptiesAndWrites)
{
    const fs::path path = FDir / "export.txt";
    // Longer than the new content, so bytes left by a missing truncation would show.
    std::ofstream(path) << "old content that is longer";
    {
        rtl::TFileStream stream(path.string());
        EXPECT_EQ(stream.Write("a;b\r\n", 5), 5);
        EXPECT_EQ(stream.Write("", 0), 0);
    }
    EXPECT_EQ(Content(path), "a;b\r\n");
}

TEST_F(FileStream, AFileHeldOpenIsRefusedAndKeepsItsContent)
{
    const fs::path path = FDir / "held.txt";
    rtl::TFileStream holder(path.string());
    holder.Write("kept", 4);
    try {
        rtl::TFileStream second(path.string());
        ADD_FAILURE();
    } catch (const rtl::EFCreateError& e) {
        EXPECT_EQ(e.Message(), "Cannot create file " + path.string());
    }
    // Read while the holder is still open: the refused open must not have emptied the file, and
    // the written bytes must already have reached it.
    EXPECT_EQ(Content(path), "kept");
}

TEST_F(FileStream, MissingFolderRaisesWithThePath)
{
    // Missing parent folders are not created by the stream.
    const std::string path = (FDir / "no" / "such" / "x.csv").string();
    try {
        rtl::TFileStream stream(path);
        ADD_FAILURE();
    } catch (const rtl::EFCreateError& e) {
        EXPECT_EQ(e.Message(), "Cannot create file " + path);
    }
}

}  // namespace
