// SPDX-License-Identifier: GPL-3.0-or-later
// Screen-reader support for the picture control. A TImage that answers clicks
// is announced as a button whose text is its accessible name and whose Press
// action clicks it; any other TImage is a graphic (with its accessible name,
// if it has one, as its description of the picture).
#pragma once

namespace quorvane {

// Hands Qt the accessible interface of TImage and its subclasses. Call once,
// after the QApplication exists; calling again changes nothing.
void InstallAccessibleControls();

}  // namespace quorvane
