#include "run/cube_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include "model/cube.h"
#include "model/text.h"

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

bool IsCode(char byte) {
  return byte >= '0' && byte <= '5';
}

// A byte as the user can find it in an editor: the character when it is one,
// its value in hex otherwise.
std::string ByteText(char byte) {
  const auto value = static_cast<unsigned char>(byte);
  if (value > 0x20 && value < 0x7f) return std::string("«") + byte + "»";
  static const char kHex[] = "0123456789ABCDEF";
  return std::string("0x") + kHex[value >> 4] + kHex[value & 0xf];
}

Message Named(const std::string& path, Message reason) {
  return Message::Of(MessageId::kFileNamed, {Message::Value(path), std::move(reason)});
}

Message NotAFileText(mode_t mode) {
  if (S_ISDIR(mode)) return Message::Of(MessageId::kFileIsFolder);
  if (S_ISFIFO(mode)) return Message::Of(MessageId::kFileIsPipe);
  if (S_ISCHR(mode) || S_ISBLK(mode)) return Message::Of(MessageId::kFileIsDevice);
  return Message::Of(MessageId::kFileNotRegular);
}

bool WriteAll(int fd, std::string_view text) {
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

LoadResult ReadSmallFile(const std::string& path, std::size_t limit, std::string& bytes, Message* why) {
  const auto fail = [&](LoadResult result, const Message& reason) {
    if (why != nullptr) *why = Named(path, reason);
    return result;
  };
  // Without O_NONBLOCK, opening a named pipe waits for a writer; the descriptor is
  // read from only once it is known to be a regular file.
  CFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.Get() < 0) return fail(LoadResult::kCannotOpen, SystemErrorMessage(errno));
  struct stat status {};
  if (::fstat(fd.Get(), &status) != 0) return fail(LoadResult::kCannotOpen, SystemErrorMessage(errno));
  if (!S_ISREG(status.st_mode)) return fail(LoadResult::kNotAFile, NotAFileText(status.st_mode));

  // One byte past the limit tells a file that is too long.
  bytes.assign(limit + 1, '\0');
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(fd.Get(), bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(LoadResult::kReadError, SystemErrorMessage(errno));
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);
  return LoadResult::kOk;
}

LoadResult LoadCubeFile(const std::string& path, CCube& cube, Message* why) {
  std::string bytes;
  const LoadResult read = ReadSmallFile(path, static_cast<std::size_t>(kCubeFileReadLimit), bytes, why);
  if (read != LoadResult::kOk) return read;
  Message reason;
  const LoadResult result = ParseCubeFile(bytes, cube, &reason);
  if (result != LoadResult::kOk && why != nullptr) *why = Named(path, reason);
  return result;
}

LoadResult ParseCubeFile(std::string_view bytes, CCube& cube, Message* why) {
  const auto fail = [why](LoadResult result, const Message& reason) {
    if (why != nullptr) *why = reason;
    return result;
  };
  const std::size_t size = static_cast<std::size_t>(kCubeFileSize);
  const bool overLimit = bytes.size() > static_cast<std::size_t>(kCubeFileReadLimit);
  const auto tooBig = [&] {
    return fail(LoadResult::kTooLong,
                Message::Of(MessageId::kFileOverLimit, {Message::Value(std::to_string(kCubeFileReadLimit))}));
  };
  if (bytes.empty()) return fail(LoadResult::kEmpty, Message::Of(MessageId::kFileEmpty));

  std::size_t digits = 0;
  while (digits < size && digits < bytes.size() && IsCode(bytes[digits])) ++digits;
  // Positions are counted from 1, as an editor counts columns.
  const auto badByte = [&](std::size_t at) {
    return fail(LoadResult::kBadByte,
                Message::Of(MessageId::kFileBadByte,
                            {Message::Value(ByteText(bytes[at])), Message::Value(std::to_string(at + 1))}));
  };
  std::size_t tail = digits;
  while (tail < bytes.size() && IsBlank(bytes[tail])) ++tail;

  if (digits < size) {
    if (digits < bytes.size() && !IsBlank(bytes[digits])) return badByte(digits);
    if (overLimit) return tooBig();
    // White space that goes on to more: it interrupts the digits.
    if (tail < bytes.size()) return badByte(digits);
    return fail(LoadResult::kTooShort,
                Message::Of(MessageId::kFileTooShort, {Message::Value(std::to_string(digits))}));
  }
  if (overLimit) return tooBig();
  if (tail < bytes.size()) {
    return fail(LoadResult::kTooLong,
                Message::Of(MessageId::kFileTrailing, {Message::Value(std::to_string(tail + 1))}));
  }

  for (int offset = 0; offset < kCubeFileSize; ++offset) {
    cube.SetCubieColor(offset / 54, offset / 18 % 3, offset / 6 % 3, offset % 6,
                       bytes[static_cast<std::size_t>(offset)] - '0');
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
          // Codes are 0..5: the solved state has them, turns move them, files hold no others.
          text += static_cast<char>('0' + cube.GetCubieColor(x, y, z, s));
        }
  return text;
}

namespace {

// None (Empty), or the reason the first step that failed gives.
Message SaveTo(fs::path target, std::string_view text) {
  std::error_code ec;
  if (fs::is_symlink(target, ec)) {
    fs::path resolved = fs::canonical(target, ec);
    if (ec) return SystemErrorMessage(ec.value());
    target = resolved;
  }
  // Only a regular file is replaced: the rename would put a file in the place of a
  // named pipe or a device (even /dev/null, for root), and cannot replace a folder.
  // A target that cannot be looked up is left to the steps below to report.
  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode)) return NotAFileText(existing.st_mode);

  fs::path temporary;
  CFd fd(CreateTemporary(target, temporary));
  if (fd.Get() < 0) return SystemErrorMessage(errno);
  int error = 0;
  const auto step = [&error](bool ok) {
    if (!ok && error == 0) error = errno;
    return ok;
  };
  // Each step runs only when the ones before it succeeded; close runs in any case.
  // A file that is replaced keeps its permissions. The fsync is there on purpose,
  // although nothing inside the program can see it: without it a crash of the system
  // soon after the rename may leave an empty file where the old one was.
  if (step(WriteAll(fd.Get(), text)) && step(!exists || ::fchmod(fd.Get(), existing.st_mode & 07777) == 0)) {
    step(::fsync(fd.Get()) == 0);
  }
  step(fd.Close());
  if (error == 0) step(::rename(temporary.c_str(), target.c_str()) == 0);
  if (error != 0) ::unlink(temporary.c_str());
  return error == 0 ? Message() : SystemErrorMessage(error);
}

}  // namespace

bool SaveSmallFile(const std::string& path, std::string_view text, Message* why) {
  Message reason = SaveTo(fs::path(path), text);
  if (reason.Empty()) return true;
  if (why != nullptr) *why = Named(path, std::move(reason));
  return false;
}

bool SaveCubeFile(const std::string& path, const CCube& cube, Message* why) {
  return SaveSmallFile(path, CubeFileText(cube), why);
}

Message SystemErrorMessage(int error) {
  switch (error) {
    case ENOENT: return Message::Of(MessageId::kSystemNoEntry);
    case EACCES:
    case EPERM: return Message::Of(MessageId::kSystemAccess);
    case EROFS: return Message::Of(MessageId::kSystemReadOnly);
    case ENOSPC: return Message::Of(MessageId::kSystemNoSpace);
    case EDQUOT: return Message::Of(MessageId::kSystemQuota);
    case EFBIG: return Message::Of(MessageId::kSystemFileSize);
    case EISDIR: return Message::Of(MessageId::kFileIsFolder);
    case ENOTDIR: return Message::Of(MessageId::kSystemNotFolder);
    case ENAMETOOLONG: return Message::Of(MessageId::kSystemNameTooLong);
    case EIO: return Message::Of(MessageId::kSystemIo);
    default: return Message::Of(MessageId::kSystemCode, {Message::Value(std::to_string(error))});
  }
}

std::string SystemErrorText(int error) {
  return MessageText(SystemErrorMessage(error));
}
