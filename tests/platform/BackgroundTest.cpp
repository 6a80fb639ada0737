// SPDX-License-Identifier: GPL-3.0-or-later
// TBackground runs what is queued on one helper thread, in the order queued,
// and hands back each result (or what it threw) through its future.
#include "UBackground.h"

#include <QtTest>

#include <stdexcept>
#include <thread>
#include <vector>

using namespace quorvane;

class BackgroundTest : public QObject {
    Q_OBJECT
private slots:
    void runsItemsInOrderOnOneOtherThread();
    void handsBackWhatAnItemThrew();
};

void BackgroundTest::runsItemsInOrderOnOneOtherThread()
{
    std::vector<int> order;  // written by the helper only, read once all is done
    std::vector<std::shared_future<std::thread::id>> threads;
    for (int item = 0; item < 20; ++item) {
        threads.push_back(TBackground::Run<std::thread::id>([&order, item] {
            order.push_back(item);
            return std::this_thread::get_id();
        }));
    }
    const std::thread::id helper = threads.front().get();
    for (const auto& thread : threads)
        QVERIFY(thread.get() == helper);
    QVERIFY(helper != std::this_thread::get_id());
    std::vector<int> expected(20);
    for (int item = 0; item < 20; ++item)
        expected[static_cast<size_t>(item)] = item;
    QVERIFY(order == expected);
}

void BackgroundTest::handsBackWhatAnItemThrew()
{
    const std::shared_future<int> failed =
        TBackground::Run<int>([]() -> int { throw std::runtime_error("no"); });
    const std::shared_future<int> next = TBackground::Run<int>([] { return 7; });
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, failed.get());
    QCOMPARE(next.get(), 7);  // the helper goes on with the next item
}

QTEST_GUILESS_MAIN(BackgroundTest)
#include "BackgroundTest.moc"
