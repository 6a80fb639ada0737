// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop services on Qt: the default browser through QDesktopServices,
// the window system's move, a posted minimise, QMessageBox and the local clock.
#pragma once

#include "UDesktop.h"

namespace quorvane {

class TQtDesktop : public TDesktop {
public:
    void OpenUrl(const QString& url) override;
    bool TryOpenUrl(const QString& url) override;
    // Hands the move to the window system where it offers a reliable one
    // (Wayland; it then ends on the button's release by itself); elsewhere,
    // X11 included, the window follows the pointer until the button is
    // released, however soon that release comes.
    void StartWindowMove(QWidget* window) override;
    void Minimise(QWidget* window) override;
    void ShowInformation(QWidget* owner, const QString& text, const QString& caption) override;
    bool ShowInformationOk(QWidget* owner, const QString& text, const QString& caption) override;
    QDate Today() const override;
};

}  // namespace quorvane
