#include "cli/console_window.h"

#include <iostream>
#include <utility>

#include "cli/core_words.h"

namespace cli {

std::vector<CConsoleWindow::Message> CConsoleWindow::TakeMessages() {
  std::lock_guard lock(m_mutex);
  return std::exchange(m_messages, {});
}

void CConsoleWindow::MessageBox(const std::string& text, const std::string& caption) {
  std::lock_guard lock(m_mutex);
  m_messages.push_back({caption, text});
}

void CConsoleWindow::ErrorBox(const std::string& text) {
  std::lock_guard lock(m_mutex);
  std::cerr << kAppName << ": " << CoreWords(text) << std::endl;
}

}  // namespace cli
