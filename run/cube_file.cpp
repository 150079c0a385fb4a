#include "run/cube_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "model/cube.h"

namespace {

namespace fs = std::filesystem;

// Closes a descriptor on every way out.
class CFd {
 public:
  explicit CFd(int fd) : m_fd(fd) {}
  ~CFd() {
    if (m_fd >= 0) ::close(m_fd);
  }
  CFd(const CFd&) = delete;
  CFd& operator=(const CFd&) = delete;
  int Get() const { return m_fd; }
  // Closes now, reporting the result (a delayed write error shows up here).
  bool Close() {
    const int fd = m_fd;
    m_fd = -1;
    return ::close(fd) == 0;
  }

 private:
  int m_fd;
};

void StoreByte(CCube& cube, int offset, char byte) {
  const int value = byte >= '0' && byte <= '9' ? byte - '0' : 0;
  const int x = offset / 54;
  const int y = offset / 18 % 3;
  const int z = offset / 6 % 3;
  const int s = offset % 6;
  cube.SetCubieColor(x, y, z, s, value);
}

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// A fresh file beside target, created with the usual permissions (0666 less umask).
int CreateTemporary(const fs::path& target, fs::path& created) {
  static std::atomic<unsigned> counter{0};
  const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string leaf = ".";
    leaf.append(target.filename().string()).append(".tmp");
    leaf.append(std::to_string(::getpid())).append("-").append(std::to_string(counter.fetch_add(1)));
    const fs::path name = dir / leaf;
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      created = name;
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  return -1;
}

}  // namespace

LoadResult LoadCubeFile(const std::string& path, CCube& cube) {
  cube.Init();
  CFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) return LoadResult::kCannotOpen;
  char buffer[kCubeFileSize];
  int got = 0;
  while (got < kCubeFileSize) {
    const ssize_t n = ::read(fd.Get(), buffer + got, static_cast<std::size_t>(kCubeFileSize - got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return LoadResult::kReadError;
    if (n == 0) break;  // a short file is not an error
    for (int i = got; i < got + static_cast<int>(n); ++i) StoreByte(cube, i, buffer[i]);
    got += static_cast<int>(n);
  }
  return LoadResult::kOk;
}

std::string CubeFileText(const CCube& cube) {
  std::string text;
  text.reserve(kCubeFileSize);
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y)
      for (int z = 0; z < 3; ++z)
        for (int s = 0; s < 6; ++s) {
          // Codes come from turns (0..5) or from a file (0..9): always one digit.
          text += static_cast<char>('0' + cube.GetCubieColor(x, y, z, s));
        }
  return text;
}

bool SaveCubeFile(const std::string& path, const CCube& cube) {
  fs::path target(path);
  std::error_code ec;
  if (fs::is_symlink(target, ec)) {
    fs::path resolved = fs::canonical(target, ec);
    if (ec) return false;
    target = resolved;
  }

  fs::path temporary;
  CFd fd(CreateTemporary(target, temporary));
  if (fd.Get() < 0) return false;
  struct stat existing {};
  // A file that is replaced keeps its permissions.
  const bool replaces = ::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
  const bool written = WriteAll(fd.Get(), CubeFileText(cube)) &&
                       (!replaces || ::fchmod(fd.Get(), existing.st_mode & 07777) == 0) &&
                       ::fsync(fd.Get()) == 0;
  if (!fd.Close() || !written || ::rename(temporary.c_str(), target.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}
