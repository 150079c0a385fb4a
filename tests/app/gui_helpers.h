#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

// Modal boxes and dialogs run their own event loop inside the command that opened
// them, so a test cannot wait for them from its own code: it arranges beforehand
// for a timer to act on the first modal widget of type T that shows up.
template <class T>
void WhenModal(std::function<void(T*)> act, int timeoutMs = 60000) {
  auto* timer = new QTimer(qApp);
  const QDeadlineTimer deadline(timeoutMs);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, deadline, act = std::move(act)] {
    T* found = nullptr;
    if (QWidget* modal = QApplication::activeModalWidget()) found = qobject_cast<T*>(modal);
    if (found == nullptr && !deadline.hasExpired()) return;
    timer->stop();
    timer->deleteLater();
    if (found != nullptr) act(found);
  });
  timer->start(20);
}
