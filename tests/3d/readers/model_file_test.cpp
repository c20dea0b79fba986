// Finding and reading model and texture files: the media folders of the
// working and start directories, paths too long to hold, and files that
// are missing, empty or folders.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "3d/readers/file_bytes.h"
#include "3d/readers/texture_file.h"
#include "corpus_files.h"

namespace fs = std::filesystem;

namespace {

// Writes small files whose text names the place they lie in, then reads them back through the
// model and texture functions, so the text shows which file was opened. FileFolders gives a test
// its own temporary folder tree and puts the working directory back afterwards, since that
// directory is shared by the whole process and decides which media folder is searched. The path
// copy test needs no files, and the texture test copies corpus images under new names to see which
// decoder a name selects.
void write_file(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  // The stream is a temporary, so the file is flushed and closed when this statement ends and can
  // be read straight away.
  std::ofstream(path, std::ios::binary) << text;
}

std::string as_text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

class FileFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test's name is part of the folder, so tests of this fixture do not share files even when
    // run at the same time.
    root_ = fs::temp_directory_path() / (std::string("hvx3d_files_") + info->name());
    // Clears what an interrupted run may have left, since a stale file could be found in place of
    // a missing one.
    fs::remove_all(root_);
    fs::create_directories(root_ / "elsewhere");
    previous_ = fs::current_path();
  }
  void TearDown() override {
    // Must come before the removal: Windows refuses to delete a folder that is the working
    // directory.
    fs::current_path(previous_);
    fs::remove_all(root_);
  }

  // The start directory as the program sees it: ending in a separator.
  std::string start_dir(const char* name) const { return (root_ / name).string() + "/"; }

  fs::path root_, previous_;
};

TEST_F(FileFolders, ModelsAreFoundByPathThenInTheWorkingThenTheStartMediaFolder) {
  write_file(root_ / "work" / "media" / "ship.x", "working media");
  write_file(root_ / "start" / "media" / "ship.x", "start media");
  write_file(root_ / "start" / "media" / "tree.x", "start tree");
  write_file(root_ / "direct.x", "direct");
  fs::current_path(root_ / "work");
  const std::string start = start_dir("start");
  struct {
    std::string path;
    // The order shows in the results. The full path opens as given. models/ship.x does not exist
    // below work, so its last part is looked up in work/media, ahead of the start folder's copy.
    // tree.x is in the start media folder alone. Backslashes separate folders on every platform.
    const char* found;
  } cases[] = {
      {(root_ / "direct.x").string(), "direct"},
      {"models/ship.x", "working media"},
      {"C:\\game\\models\\ship.x", "working media"},
      {"tree.x", "start tree"},
      {"models\\tree.x", "start tree"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(hvx3d_read_model_file(c.path.c_str(), start.c_str(), &bytes));
    EXPECT_EQ(as_text(bytes), c.found);
  }
  std::vector<uint8_t> bytes;
  // Without a start directory the search ends at the working media folder, which has no tree.x.
  EXPECT_FALSE(hvx3d_read_model_file("tree.x", nullptr, &bytes));
  EXPECT_FALSE(hvx3d_read_model_file("tree.x", "", &bytes));
  EXPECT_FALSE(hvx3d_read_model_file("missing.x", start.c_str(), &bytes));
}

TEST_F(FileFolders, EmptyFilesFoldersAndNullPathsAreNotRead) {
  write_file(root_ / "empty.3ds", "");
  fs::create_directories(root_ / "folder.3ds");
  // This folder has no media folder below it, so the fallback cannot find anything either.
  fs::current_path(root_ / "elsewhere");
  std::vector<uint8_t> bytes;
  for (const fs::path& p : {root_ / "empty.3ds", root_ / "folder.3ds", root_ / "missing.3ds"}) {
    SCOPED_TRACE(p.string());
    EXPECT_FALSE(hvx3d_read_model_file(p.string().c_str(), nullptr, &bytes));
    EXPECT_FALSE(hvx3d_read_file(p.string().c_str(), &bytes));
    EXPECT_TRUE(bytes.empty());
  }
  EXPECT_FALSE(hvx3d_read_model_file(nullptr, start_dir("x").c_str(), &bytes));
  EXPECT_FALSE(hvx3d_read_file(nullptr, &bytes));
  int32_t width = 0, height = 0;
  EXPECT_EQ(hvx3d_decode_texture_file(nullptr, &width, &height), nullptr);
}

TEST(PathCopy, CopiesWhatFitsAndSaysWhetherAllDid) {
  char buffer[8];
  // Seven characters and the terminator fill the 8 bytes exactly. One character more is cut to
  // seven, still terminated, and the result is 0. A null source also gives 0 and an empty string.
  // Backslashes come out as slashes.
  EXPECT_EQ(hvx3d_path_copy_local("a\\b\\c.x", buffer, sizeof buffer), 1);
  EXPECT_STREQ(buffer, "a/b/c.x");
  EXPECT_EQ(hvx3d_path_copy_local("a\\b\\cd.x", buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "a/b/cd.");
  EXPECT_EQ(hvx3d_path_copy_local(nullptr, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "");
}

// A path longer than the buffer is not cut to name another file.
TEST_F(FileFolders, APathTooLongToHoldOpensNothing) {
  std::string long_path = root_.string();
#ifndef _WIN32
  // A real file whose path is exactly the first 1023 bytes of the long one.
  while (long_path.size() + 201 < kHvx3dPathSize - 1) long_path += "/" + std::string(200, 'd');
  long_path += "/" + std::string(kHvx3dPathSize - 2 - long_path.size(), 'f');
  ASSERT_EQ(long_path.size(), kHvx3dPathSize - 1);
  write_file(long_path, "cut");
  std::vector<uint8_t> bytes;
  // Proves the shorter path can be opened, so a reader that silently cut the long path would
  // succeed below and be caught.
  ASSERT_TRUE(hvx3d_read_file(long_path.c_str(), &bytes));
#endif
  long_path += std::string(4000 - long_path.size(), 'g');
  std::vector<uint8_t> found;
  EXPECT_FALSE(hvx3d_read_file(long_path.c_str(), &found));
  EXPECT_FALSE(hvx3d_read_model_file(long_path.c_str(), nullptr, &found));
  int32_t width = 0, height = 0;
  EXPECT_EQ(hvx3d_decode_texture_file((long_path + ".tga").c_str(), &width, &height), nullptr);
  // The media path built from a start directory that leaves no room.
  write_file(root_ / "media" / "m.x", "m");
  fs::current_path(root_ / "elsewhere");
  // Repeated slashes still name the same folder, so media/m.x would be reachable but for the
  // length. The short start directory below finds that same file.
  const std::string deep_start = root_.string() + "/" + std::string(1100, '/');
  EXPECT_FALSE(hvx3d_read_model_file("m.x", deep_start.c_str(), &found));
  EXPECT_TRUE(hvx3d_read_model_file("m.x", start_dir("").c_str(), &found));
}

TEST(TextureFile, TheExtensionChoosesTheDecoderWhateverItsCase) {
  const std::string dds = hvxtest::corpus_path("dxt1.dds");
  const std::string tga = hvxtest::corpus_path("tga_id_field.tga");
  fs::path dir = fs::temp_directory_path() / "hvx3d_texture_extensions";
  fs::create_directories(dir);
  struct {
    std::string source, name;
    // The last extension alone decides: b.tga.bmp is not decoded, and DDS data named .tga goes to
    // the TGA decoder, which refuses it. The content is not used to guess the format.
    bool decodes;
  } cases[] = {{dds, "a.DDS", true}, {dds, "a.Dds", true}, {tga, "b.TGA", true},
               {tga, "b.tga.bmp", false}, {dds, "c.tga", false}, {dds, "noext", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> bytes = hvxtest::file_bytes(c.source);
    write_file(dir / c.name, as_text(bytes));
    int32_t width = 0, height = 0;
    uint8_t* image = hvx3d_decode_texture_file((dir / c.name).string().c_str(), &width, &height);
    EXPECT_EQ(image != nullptr, c.decodes);
    // The caller owns the image and releases it with free, which also accepts the null of the
    // refused cases.
    std::free(image);
  }
  fs::remove_all(dir);
}

}  // namespace
