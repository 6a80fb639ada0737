// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one helper thread, for work that prepares what the window will
// show while the window is still being built: reading the font configuration
// while the application object connects to the display, decoding pictures
// before they are first drawn. Items run one after the other in the order they
// were queued; each gives back a future to wait for its result. Nothing queued
// here may touch a widget: widgets, handlers and drawing stay on the GUI thread.
#pragma once

#include <functional>
#include <future>
#include <memory>

namespace quorvane {

class TBackground {
public:
    // Queues `work` and returns at once; the thread starts with the first item
    // and is joined, after finishing what is queued, when the program ends.
    //   TBackground::Run<QImage>([] { return SkinPicture("title.jpg"); }).get()
    //     -> the decoded title, waiting for it if it is not ready yet
    template <class TResult>
    static std::shared_future<TResult> Run(std::function<TResult()> work)
    {
        auto task = std::make_shared<std::packaged_task<TResult()>>(std::move(work));
        std::shared_future<TResult> result = task->get_future().share();
        Queue([task] { (*task)(); });
        return result;
    }

private:
    static void Queue(std::function<void()> item);
};

}  // namespace quorvane
