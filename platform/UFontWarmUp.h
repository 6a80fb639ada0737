// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's font configuration, read on the helper thread while the
// application object connects to the display. Reading it (the font system's
// dozens of XML files) is the largest single cost of the first text a program
// draws, and connecting to the display is mostly waiting: side by side, the
// reading costs the start-up nothing.
#pragma once

#include <future>

namespace quorvane {

// Starts reading fontconfig's configuration; the future is ready once it has
// been read, at once where the toolkit draws text without fontconfig. Wait for
// it before the first font is looked up: the toolkit would otherwise read the
// configuration a second time meanwhile (harmless, but the time saved is lost).
std::shared_future<void> ReadFontConfiguration();

}  // namespace quorvane
