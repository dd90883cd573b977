#pragma once

#include <string>
#include <string_view>

namespace kelmar::test {

// A fresh directory that is removed, with all that is in it, at the end of the test.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string PathOf(std::string_view name) const;

  // Writes a file, making the folders that `name` mentions, and returns its path.
  std::string Write(std::string_view name, std::string_view content) const;

 private:
  std::string path_;
};

}  // namespace kelmar::test
