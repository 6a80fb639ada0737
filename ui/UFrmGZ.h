// The salary calculator panel (a blank stand-in until the calculator lands).
#pragma once

#include <QWidget>

namespace quorvane {

class TDesktop;

class TFrmGZ : public QWidget {
    Q_OBJECT
public:
    TFrmGZ(QWidget* owner, TDesktop& desktop);
};

}  // namespace quorvane
