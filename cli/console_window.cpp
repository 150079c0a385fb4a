#include "cli/console_window.h"

#include <cstdlib>
#include <iostream>
#include <utility>

namespace cli {

bool CConsoleWindow::HadError() const {
  std::lock_guard lock(m_mutex);
  return m_bHadError;
}

std::vector<std::string> CConsoleWindow::TakeMessages() {
  std::lock_guard lock(m_mutex);
  return std::exchange(m_messages, {});
}

void CConsoleWindow::MessageBox(const std::string& text, const std::string& caption) {
  std::lock_guard lock(m_mutex);
  m_messages.push_back(caption + ": " + text);
}

void CConsoleWindow::ErrorBox(const std::string& text) {
  std::lock_guard lock(m_mutex);
  m_bHadError = true;
  std::cerr << kAppName << ": " << text << std::endl;
}

void CConsoleWindow::EndProgram() {
  std::cout.flush();
  std::cerr.flush();
  // No destructors: a worker that is still running ends with the process.
  std::_Exit(0);
}

}  // namespace cli
