// The year-end bonus calculator panel (a blank stand-in until the calculator lands).
#pragma once

#include <QWidget>

namespace quorvane {

class TFrmNian : public QWidget {
    Q_OBJECT
public:
    explicit TFrmNian(QWidget* owner);
};

}  // namespace quorvane
