#include "UFrmGZ.h"

namespace quorvane {

TFrmGZ::TFrmGZ(QWidget* owner, TDesktop&) : QWidget(owner) {
    setObjectName(QStringLiteral("FrmGZ"));
    // Design size only: the main window's host area resizes the panel.
    resize(933, 446);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
}

}  // namespace quorvane
