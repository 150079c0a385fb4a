#pragma once

// The time to the first frame of an OpenGL surface, as the frame-timing tool and
// its bare-window baseline both report it, and the memory the process holds once it
// is idle after that frame.

#include <QElapsedTimer>
#include <QTest>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

namespace firstframe {

// Resident memory of this process in KiB, from /proc; 0 if it cannot be read.
inline long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      long kib = 0;
      status >> kib;
      return kib;
    }
    status.ignore(1 << 16, '\n');
  }
  return 0;
}

class CFirstFrame {
 public:
  // sinceMain started at the top of main(); launchNs is the wall-clock time of the
  // launch in nanoseconds, or 0 when not known.
  // surface: anything with a frameSwapped signal.
  template <class Surface>
  CFirstFrame(Surface* surface, const QElapsedTimer& sinceMain, long long launchNs)
      : m_sinceMain(sinceMain), m_launchNs(launchNs) {
    QObject::connect(surface, &Surface::frameSwapped, surface, [this] {
      if (m_sinceMainMs >= 0) return;
      m_sinceMainMs = static_cast<double>(m_sinceMain.nsecsElapsed()) / 1e6;
      timespec now{};
      clock_gettime(CLOCK_REALTIME, &now);
      m_sinceLaunchMs = static_cast<double>(now.tv_sec * 1000000000LL + now.tv_nsec - m_launchNs) / 1e6;
      timespec cpu{};
      clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
      m_cpuMs = static_cast<double>(cpu.tv_sec * 1000000000LL + cpu.tv_nsec) / 1e6;
    });
  }

  // Waits for the first frame and prints one line of times; then, after a short
  // idle time, one line of memory. False when no frame came.
  bool Wait() {
    if (!QTest::qWaitFor([this] { return m_sinceMainMs >= 0; }, 30000)) {
      std::fputs("no first frame\n", stderr);
      return false;
    }
    std::printf("first frame on screen: %.1f ms after main()", m_sinceMainMs);
    if (m_launchNs > 0) std::printf(", %.1f ms after launch", m_sinceLaunchMs);
    // The processor time of every thread of the process until then, the libraries'
    // loading included: less at the mercy of other programs on the machine.
    std::printf(", %.1f ms of processor time\n", m_cpuMs);
    QTest::qWait(500);
    std::printf("resident memory at idle: %ld KiB\n", ResidentKiB());
    std::fflush(stdout);
    return true;
  }

 private:
  const QElapsedTimer& m_sinceMain;
  long long m_launchNs;
  double m_sinceMainMs = -1;
  double m_sinceLaunchMs = -1;
  double m_cpuMs = -1;
};

}  // namespace firstframe
