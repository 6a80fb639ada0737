// SPDX-License-Identifier: GPL-3.0-or-later
#include "UFontWarmUp.h"

#include "UBackground.h"

#ifdef QUORVANE_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace quorvane {

std::shared_future<void> ReadFontConfiguration()
{
#ifdef QUORVANE_HAVE_FONTCONFIG
    // fontconfig reads its configuration once per process, on the first FcInit;
    // Qt's own FcInit then finds it read. fontconfig is thread-safe.
    return TBackground::Run<void>([] { FcInit(); });
#else
    std::promise<void> nothingToRead;
    nothingToRead.set_value();
    return nothingToRead.get_future().share();
#endif
}

}  // namespace quorvane
