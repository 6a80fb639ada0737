// SPDX-License-Identifier: GPL-3.0-or-later
// A value made the first time it is asked for. Start-up holds only the means
// of making what it can leave for later (a picture's other density, the
// pieces of a picture that a screen draws, the images of a list shown only
// under the pointer), and each is made when first used. A value that can be
// made again may be forgotten, and is made again when next asked for; one
// given ready is kept. Copies share the one value: made once for all of
// them, forgotten by all of them.
//   TLazy<int> six([] { return 6; });  six.Get() -> 6 (made now); six.Get() -> 6 (not made again)
//   TLazy<int> seven(7);               seven.Forget(); seven.Get() -> 7 (kept)
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace quorvane {
namespace test {
class TStartupProbe;
}

template <class T>
class TLazy {
public:
    explicit TLazy(T value) : FShared(std::make_shared<TShared>())
    {
        FShared->Value = std::move(value);
        FShared->Made = true;
    }
    explicit TLazy(std::function<T()> make) : FShared(std::make_shared<TShared>())
    {
        FShared->Make = std::move(make);
    }

    T& Get()
    {
        if (!FShared->Value) {
            FShared->Value = FShared->Make();
            FShared->Made = true;
        }
        return *FShared->Value;
    }

    // Lets go of a value that can be made again.
    void Forget()
    {
        if (FShared->Make)
            FShared->Value.reset();
    }

private:
    friend class test::TStartupProbe;

    struct TShared {
        std::function<T()> Make;  // empty for a value given ready
        std::optional<T> Value;
        bool Made = false;  // made at least once, whether held now or not
    };
    std::shared_ptr<TShared> FShared;
};

}  // namespace quorvane
