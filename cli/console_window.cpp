/*
 * Collects message boxes for the command and prints error boxes at once, both under one mutex,
 * since worker threads may call in while the command reads.
 */
#include "cli/console_window.h"

#include <iostream>
#include <utility>

#include "i18n/message_words.h"

namespace cli {

std::vector<CConsoleWindow::Box> CConsoleWindow::TakeMessages() {
  std::lock_guard lock(m_mutex);
  return std::exchange(m_messages, {});
}

void CConsoleWindow::MessageBox(const ::Message& text, const ::Message& caption) {
  std::lock_guard lock(m_mutex);
  m_messages.push_back({caption, text});
}

void CConsoleWindow::ErrorBox(const ::Message& text) {
  std::lock_guard lock(m_mutex);
  std::cerr << kAppName << ": " << SayMessage(text) << std::endl;
}

}  // namespace cli
