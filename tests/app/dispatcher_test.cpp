// The hand-over of window operations from a worker to the window thread.

#include <QCoreApplication>
#include <QTest>
#include <atomic>
#include <thread>

#include "app/ui_dispatcher.h"

class DispatcherTest : public QObject {
  Q_OBJECT

 private slots:
  // The closure runs on the window thread, and the caller goes on only after it.
  void callRunsOnTheWindowThreadAndWaits() {
    CUiDispatcher dispatcher;
    std::atomic<bool> returned{false};
    std::atomic<bool> called{false};
    bool ran = false;
    bool onWindowThread = false;
    std::thread worker([&] {
      called = dispatcher.Call([&] {
        ran = true;
        onWindowThread = QThread::currentThread() == QCoreApplication::instance()->thread();
      });
      returned = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(returned, 30000);
    worker.join();
    QVERIFY(called);
    QVERIFY(ran);
    QVERIFY(onWindowThread);
  }

  void callOnTheWindowThreadRunsDirectly() {
    CUiDispatcher dispatcher;
    int runs = 0;
    QVERIFY(dispatcher.Call([&] { ++runs; }));
    QCOMPARE(runs, 1);
  }

  // Calls keep their order, also when several are queued before the window thread
  // gets to them.
  void postedAndCalledClosuresRunInOrder() {
    CUiDispatcher dispatcher;
    std::vector<int> order;
    std::thread worker([&] {
      for (int i = 0; i < 50; ++i) dispatcher.Post([&order, i] { order.push_back(i); });
      dispatcher.Call([&order] { order.push_back(50); });
    });
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), std::size_t{51}, 30000);
    worker.join();
    for (int i = 0; i <= 50; ++i) QCOMPARE(order[static_cast<std::size_t>(i)], i);
  }

  // Closing releases a caller whose closure the window thread has not run yet, and
  // the closure never runs; later calls return at once.
  void closeReleasesAWaitingCaller() {
    CUiDispatcher dispatcher;
    std::atomic<int> state{0};  // 1 calling, 2 returned
    std::atomic<bool> ran{false};
    std::atomic<bool> result{true};
    std::thread worker([&] {
      state = 1;
      // The window thread is not running its event loop here, so this waits.
      result = dispatcher.Call([&] { ran = true; });
      state = 2;
    });
    while (state != 1) std::this_thread::yield();
    QThread::msleep(50);
    QCOMPARE(state.load(), 1);
    dispatcher.Close();
    worker.join();
    QVERIFY(!result);
    QCoreApplication::processEvents();
    QVERIFY(!ran);

    bool late = false;
    std::thread after([&] { QVERIFY(!dispatcher.Call([&] { late = true; })); });
    after.join();
    dispatcher.Post([&] { late = true; });
    QVERIFY(!dispatcher.Call([&] { late = true; }));
    QCoreApplication::processEvents();
    QVERIFY(!late);
  }
};

QTEST_GUILESS_MAIN(DispatcherTest)
#include "dispatcher_test.moc"
