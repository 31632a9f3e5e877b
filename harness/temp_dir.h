// A private directory under $TMPDIR (or /tmp), removed with everything in it on destruction.
#ifndef GRIDLET_HARNESS_TEMP_DIR_H
#define GRIDLET_HARNESS_TEMP_DIR_H

#include <string>

namespace gridlet::test {

class TempDir {
  public:
    // prefix names the directory, e.g. "xvfb" gives /tmp/gridlet-xvfb-XXXXXX.
    explicit TempDir(const std::string &prefix);
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    const std::string &path() const { return path_; }
    // path() + "/" + name
    std::string file(const std::string &name) const;

  private:
    std::string path_;
};

std::string read_file(const std::string &path);
void write_file(const std::string &path, const std::string &text);

} // namespace gridlet::test

#endif
