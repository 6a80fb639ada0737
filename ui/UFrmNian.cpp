#include "UFrmNian.h"

namespace quorvane {

TFrmNian::TFrmNian(QWidget* owner) : QWidget(owner) {
    setObjectName(QStringLiteral("FrmNian"));
    // Design size only: the main window's host area resizes the panel.
    resize(1001, 495);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
}

}  // namespace quorvane
