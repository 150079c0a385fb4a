#include "app/ui_dispatcher.h"

#include <QMetaObject>
#include <QThread>

CUiDispatcher::CUiDispatcher(QObject* parent) : QObject(parent) {}

CUiDispatcher::~CUiDispatcher() {
  Close();
}

bool CUiDispatcher::Enqueue(const std::shared_ptr<Job>& job) {
  bool wake = false;
  {
    std::lock_guard lock(m_mutex);
    if (m_bClosed) return false;
    wake = m_queue.empty();
    m_queue.push_back(job);
  }
  // One wake-up drains everything queued until it runs.
  if (wake) QMetaObject::invokeMethod(this, &CUiDispatcher::Drain, Qt::QueuedConnection);
  return true;
}

bool CUiDispatcher::Call(std::function<void()> fn) {
  if (QThread::currentThread() == thread()) {
    if (IsClosed()) return false;
    fn();
    return true;
  }
  auto job = std::make_shared<Job>();
  job->fn = std::move(fn);
  if (!Enqueue(job)) return false;
  std::unique_lock lock(m_mutex);
  m_done.wait(lock, [&] { return job->done || m_bClosed; });
  return job->done;
}

void CUiDispatcher::Post(std::function<void()> fn) {
  auto job = std::make_shared<Job>();
  job->fn = std::move(fn);
  Enqueue(job);
}

void CUiDispatcher::Close() {
  {
    std::lock_guard lock(m_mutex);
    m_bClosed = true;
    m_queue.clear();
  }
  m_done.notify_all();
}

bool CUiDispatcher::IsClosed() const {
  std::lock_guard lock(m_mutex);
  return m_bClosed;
}

void CUiDispatcher::Drain() {
  for (;;) {
    std::shared_ptr<Job> job;
    {
      std::lock_guard lock(m_mutex);
      if (m_bClosed || m_queue.empty()) return;
      job = m_queue.front();
      m_queue.pop_front();
    }
    // A closure may open a modal box and so run a nested event loop; later jobs
    // then get their own wake-up because the queue is empty again.
    job->fn();
    {
      std::lock_guard lock(m_mutex);
      job->done = true;
    }
    m_done.notify_all();
  }
}
