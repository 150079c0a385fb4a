#include "cli/console_window.h"

#include <cstdlib>
#include <iostream>
#include <utility>

#include "run/ids.h"

namespace cli {

bool CConsoleWindow::HadError() const {
  std::lock_guard lock(m_mutex);
  return m_hadError;
}

void CConsoleWindow::CheckMenuItem(int id, bool checked) {
  std::lock_guard lock(m_mutex);
  m_checked[id] = checked;
}

bool CConsoleWindow::IsMenuItemChecked(int id) {
  std::lock_guard lock(m_mutex);
  const auto it = m_checked.find(id);
  // As the menu template has them: the first delay and the log panel.
  if (it == m_checked.end()) return id == ids::kMenuDelay100 || id == ids::kMenuLogPanel;
  return it->second;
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
  m_hadError = true;
  std::cerr << kAppName << ": " << text << std::endl;
}

void CConsoleWindow::EndProgram() {
  std::cout.flush();
  std::cerr.flush();
  // No destructors: a worker that is still running ends with the process.
  std::_Exit(0);
}

}  // namespace cli
