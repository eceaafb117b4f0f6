/*
 * Looks up, reads and writes files through the shared Files object, against a temporary tree of
 * small text files. The fixture writes files of the same name into different folders, with
 * contents or paths that tell them apart. The tests then change the search paths or the writable
 * folder and check which file a name leads to.
 */
#include "engine/assets/Files.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/testing/AssetFolder.h"
#include "engine/testing/Harness.h"

using engine::Files;

namespace
{
class FilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _assets.writeText("base.txt", "root");
        _assets.writeText("hd/shared.txt", "hd");
        _assets.writeText("shared.txt", "root shared");
        _assets.writeText("sd/only_sd.txt", "sd");
    }

    engine::testing::Harness _harness;
    engine::testing::AssetFolder _assets;
    Files& _files = Files::instance();
};
} // namespace

TEST_F(FilesTest, namesResolveThroughTheSearchPathsInOrder)
{
    EXPECT_EQ(_files.searchPaths(), std::vector<std::string>{_assets.root()});
    // Relative folders are taken from the asset root and get a closing slash. Passing true puts
    // the folder in front of the root; without it the folder goes to the end.
    _files.addSearchPath("hd", true);
    _files.addSearchPath("sd");
    const std::vector<std::string> expectedPaths = {_assets.root() + "hd/", _assets.root(),
                                                    _assets.root() + "sd/"};
    EXPECT_EQ(_files.searchPaths(), expectedPaths);

    struct Case
    {
        std::string _name;
        std::string _fullPath;
    };
    const std::vector<Case> cases = {
        {"shared.txt", _assets.root() + "hd/shared.txt"}, // the front path wins
        {"base.txt", _assets.root() + "base.txt"},
        {"only_sd.txt", _assets.root() + "sd/only_sd.txt"},
        {"hd/shared.txt", _assets.root() + "hd/shared.txt"},
        {_assets.root() + "base.txt", _assets.root() + "base.txt"}, // absolute, unchanged
        {_assets.root() + "nowhere.txt", ""},
        {"nowhere.txt", ""},
        {"hd", ""}, // folders are not files
        {"", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c._name);
        EXPECT_EQ(_files.fullPath(c._name), c._fullPath);
        EXPECT_EQ(_files.exists(c._name), !c._fullPath.empty());
    }

    // This replaces the whole list. The first entry has no shared.txt, so the second one answers,
    // and base.txt is no longer found because the root itself is not listed.
    _files.setSearchPaths({"sd", _assets.root() + "hd"});
    EXPECT_EQ(_files.fullPath("shared.txt"), _assets.root() + "hd/shared.txt");
    EXPECT_EQ(_files.fullPath("base.txt"), "");
}

TEST_F(FilesTest, missingFilesReadAsEmpty)
{
    EXPECT_EQ(_files.readText("base.txt"), "root");
    const std::vector<unsigned char> data = _files.readData("sd/only_sd.txt");
    EXPECT_EQ(std::string(data.begin(), data.end()), "sd");
    // A missing file reads the same as one with no content; exists() is the way to tell them
    // apart.
    EXPECT_EQ(_files.readText("nowhere.txt"), "");
    EXPECT_TRUE(_files.readData("nowhere.txt").empty());
}

TEST_F(FilesTest, writableFolderIsCreatedEndsInASlashAndTakesWrites)
{
    const std::string folder = _harness.writablePath() + "nested/deeper";
    _files.setWritablePath(folder);
    EXPECT_EQ(_files.writablePath(), folder + "/");
    EXPECT_TRUE(std::filesystem::is_directory(folder));

    // A relative name lands in the writable folder. The zero byte in the middle shows that data is
    // not cut off as a C string would be.
    ASSERT_TRUE(_files.writeData("save.bin", {'a', 0, 'b'}));
    const std::vector<unsigned char> relative = _files.readData(folder + "/save.bin");
    EXPECT_EQ(relative, (std::vector<unsigned char>{'a', 0, 'b'}));
    // An absolute path is used as it is, and writing again replaces the old content instead of
    // adding to it.
    ASSERT_TRUE(_files.writeData(folder + "/save.bin", {'c'}));
    EXPECT_EQ(_files.readText(folder + "/save.bin"), "c");

    // Writing creates no folders, so a missing one makes it fail.
    EXPECT_FALSE(_files.writeData("missing-folder/save.bin", {'x'}));
    // On Linux this device opens normally but refuses data as if the disk were full, so the
    // failure has to be noticed while writing or closing.
    EXPECT_FALSE(_files.writeData("/dev/full", {'x'}));
}
