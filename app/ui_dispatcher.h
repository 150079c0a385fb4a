#pragma once

#include <QObject>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

// Hands closures from worker threads to the thread that owns this object (the
// window thread) and lets the caller wait until its closure has run.
//
// The queue is ours, with our own lock, so that everything a worker shares with
// the window thread is visible to the thread sanitizer; the toolkit is used only
// to wake the window thread. Once closed, every call returns at once without
// running its closure, also a call that is already waiting: a worker that is
// still busy while the window goes away touches nothing of it.
class CUiDispatcher : public QObject {
  Q_OBJECT

 public:
  explicit CUiDispatcher(QObject* parent = nullptr);
  ~CUiDispatcher() override;

  // Runs fn on the window thread and returns when it has run. Called on the window
  // thread itself, runs fn directly. False when the dispatcher is closed and fn
  // did not run.
  bool Call(std::function<void()> fn);
  // Queues fn for the window thread and returns at once.
  void Post(std::function<void()> fn);
  // Drops queued closures, releases every waiting caller and refuses later calls.
  void Close();
  bool IsClosed() const;

 private:
  struct Job {
    std::function<void()> fn;
    bool done = false;
  };

  // Puts a job in the queue and wakes the window thread if the queue was empty.
  bool Enqueue(const std::shared_ptr<Job>& job);
  void Drain();

  mutable std::mutex m_mutex;
  std::condition_variable m_done;
  std::deque<std::shared_ptr<Job>> m_queue;
  bool m_bClosed = false;
};
