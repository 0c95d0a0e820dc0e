/*
 * Checks that read_small_file returns the contents of a regular file up to a size limit, and
 * nothing for links, devices, folders, FIFOs or larger files. Each case makes its file in the
 * fixture's temporary folder just before reading it.
 */
#include "posix/small_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace velkor {
namespace {

namespace fs = std::filesystem;

class SmallFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so it needs this writable string, which then
    // holds the folder's real name.
    std::string pattern = (fs::temp_directory_path() / "velkor-small-file-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  // remove_all deletes links themselves and does not follow them, so /dev/zero stays untouched.
  void TearDown() override { fs::remove_all(folder_); }

  fs::path file(const std::string& name, const std::string& contents) const {
    fs::path at = folder_ / name;
    // The temporary stream closes at the end of this statement, so the contents are written before
    // the path is returned.
    std::ofstream(at, std::ios::binary) << contents;
    return at;
  }

  fs::path folder_;
};

TEST_F(SmallFile, ReadsOnlyASmallRegularFile) {
  const std::size_t limit = 64;
  struct Case {
    const char* what;
    std::function<fs::path()> make;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"a small file", [&] { return file("small", "{\"width\": 900}"); }, "{\"width\": 900}"},
      {"an empty file", [&] { return file("empty", ""); }, ""},
      {"a file of exactly the limit", [&] { return file("full", std::string(limit, 'x')); }, std::string(limit, 'x')},
      {"a file one byte larger", [&] { return file("large", std::string(limit + 1, 'x')); }, std::nullopt},
      {"a missing file", [&] { return folder_ / "missing"; }, std::nullopt},
      {"a folder", [&] { return folder_; }, std::nullopt},
      {"a FIFO, which would wait for a writer",
       [&] {
         fs::path at = folder_ / "fifo";
         EXPECT_EQ(mkfifo(at.c_str(), 0600), 0);
         return at;
       },
       std::nullopt},
      {"a link to a small file",
       [&] {
         // The target alone would be read, being two bytes long, so only the link can cause the
         // empty result.
         fs::path at = folder_ / "link";
         fs::create_symlink(file("target", "{}"), at);
         return at;
       },
       std::nullopt},
      {"a link to an endless device",
       [&] {
         fs::path at = folder_ / "zero";
         fs::create_symlink("/dev/zero", at);
         return at;
       },
       std::nullopt},
      {"an endless device itself", [] { return fs::path("/dev/zero"); }, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(read_small_file(c.make().string(), limit), c.expected) << c.what;
}

}  // namespace
}  // namespace velkor
