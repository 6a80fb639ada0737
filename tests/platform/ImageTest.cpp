// SPDX-License-Identifier: GPL-3.0-or-later
// TImage: how it paints and sizes its picture, and the mouse events it raises,
// with the presses and releases routed through the window as real ones are.
#include "TestPictures.h"
#include "UImage.h"

#include <QEventLoop>
#include <QTimer>
#include <QWindow>
#include <QtTest>

using namespace quorvane;

namespace {

// A window with two picture controls side by side, every event they raise
// written down in order as "<event> <control> <button> <x>,<y>".
class TTwoImages : public QWidget {
public:
    TImage A{this};
    TImage B{this};
    QStringList Events;

    TTwoImages()
    {
        resize(120, 60);
        A.setObjectName("A");
        A.setGeometry(10, 10, 40, 30);
        B.setObjectName("B");
        B.setGeometry(60, 10, 40, 30);
        Record(A);
        Record(B);
    }

    // Press and release as the window system delivers them, positions in the window.
    void Press(Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers shift = {})
    {
        QTest::mousePress(windowHandle(), button, shift, at);
    }
    void Release(Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers shift = {})
    {
        QTest::mouseRelease(windowHandle(), button, shift, at);
    }

private:
    static QString Name(Qt::MouseButton button)
    {
        switch (button) {
        case Qt::LeftButton:
            return "left";
        case Qt::RightButton:
            return "right";
        case Qt::MiddleButton:
            return "middle";
        default:
            return "other";
        }
    }
    static QString At(QPoint p) { return QString("%1,%2").arg(p.x()).arg(p.y()); }
    static QString Shift(Qt::KeyboardModifiers shift) { return shift ? " shift" : ""; }

    void Record(TImage& image)
    {
        connect(&image, &TImage::OnMouseDown, this,
                [this](TImage* s, Qt::MouseButton b, Qt::KeyboardModifiers k, QPoint p) {
                    Events << "down " + s->objectName() + " " + Name(b) + " " + At(p) + Shift(k);
                });
        connect(&image, &TImage::OnMouseUp, this,
                [this](TImage* s, Qt::MouseButton b, Qt::KeyboardModifiers k, QPoint p) {
                    Events << "up " + s->objectName() + " " + Name(b) + " " + At(p) + Shift(k);
                });
        connect(&image, &TImage::OnClick, this, [this](TImage* s) { Events << "click " + s->objectName(); });
    }
};

QImage Shown(TImage& image)
{
    return image.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class ImageTest : public QObject {
    Q_OBJECT
private slots:
    void paintsPicture_data();
    void paintsPicture();
    void autoSizeTakesPictureSize_data();
    void autoSizeTakesPictureSize();
    void mouseEvents_data();
    void mouseEvents();
    void clickHandlerMayRunNestedLoop();
    void movesReportedWithoutButton();
};

// clang-format off
void ImageTest::paintsPicture_data()
{
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<bool>("center");
    QTest::addColumn<QList<QPoint>>("red");    // pixels of the 10 x 10 control showing the picture
    QTest::addColumn<QList<QPoint>>("other");  // pixels showing no picture

    // A 4 x 4 red picture in a 10 x 10 control.
    QTest::newRow("plain: top-left, unscaled") << false << false << QList<QPoint>{{0, 0}, {3, 3}} << QList<QPoint>{{4, 4}, {9, 0}, {0, 9}};
    QTest::newRow("stretched: fills the control") << true << false << QList<QPoint>{{0, 0}, {9, 9}, {5, 5}} << QList<QPoint>{};
    QTest::newRow("centred: at (10 - 4) / 2 = 3") << false << true << QList<QPoint>{{3, 3}, {6, 6}} << QList<QPoint>{{2, 2}, {7, 7}, {0, 0}};
}
// clang-format on

void ImageTest::paintsPicture()
{
    QFETCH(bool, stretch);
    QFETCH(bool, center);
    QFETCH(QList<QPoint>, red);
    QFETCH(QList<QPoint>, other);

    QWidget window;
    window.setStyleSheet("background: white");
    TImage image(&window);
    image.setGeometry(0, 0, 10, 10);
    image.SetStretch(stretch);
    image.SetCenter(center);
    image.SetPicture(test::FlatImage(4, 4, Qt::red));
    const QImage shown = Shown(image);
    for (const QPoint p : red)
        QCOMPARE(shown.pixelColor(p), QColor(Qt::red));
    for (const QPoint p : other)
        QVERIFY2(shown.pixelColor(p) != QColor(Qt::red),
                 qPrintable(QString("pixel %1,%2").arg(p.x()).arg(p.y())));
}

// clang-format off
void ImageTest::autoSizeTakesPictureSize_data()
{
    QTest::addColumn<bool>("autoSizeFirst");  // AutoSize switched on before the picture is set
    QTest::addColumn<bool>("autoSize");
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QSize>("size");

    const QImage button = test::FlatImage(75, 29, Qt::yellow);
    QTest::newRow("sized to a new picture") << true << true << button << QSize(75, 29);
    QTest::newRow("sized when switched on after the picture") << false << true << button << QSize(75, 29);
    QTest::newRow("empty picture keeps the size") << true << true << QImage() << QSize(50, 40);
    QTest::newRow("without AutoSize the size stays") << true << false << button << QSize(50, 40);
}
// clang-format on

void ImageTest::autoSizeTakesPictureSize()
{
    QFETCH(bool, autoSizeFirst);
    QFETCH(bool, autoSize);
    QFETCH(QImage, picture);
    QFETCH(QSize, size);

    TImage image;
    image.resize(50, 40);
    if (autoSizeFirst)
        image.SetAutoSize(autoSize);
    image.SetPicture(picture);
    if (!autoSizeFirst)
        image.SetAutoSize(autoSize);
    QCOMPARE(image.size(), size);
}

// clang-format off
void ImageTest::mouseEvents_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("shift");
    QTest::addColumn<QPoint>("releaseAt");  // window position; A spans x 10..49, B x 60..99, y 10..39
    QTest::addColumn<QStringList>("events");

    // Every press is at window (15, 12), which is (5, 2) in A.
    QTest::newRow("left press and release on A: click before up") << Qt::LeftButton << Qt::KeyboardModifiers() << QPoint(30, 20) << QStringList{"down A left 5,2", "click A", "up A left 20,10"};
    QTest::newRow("shift passed on with the buttons") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << QPoint(15, 12) << QStringList{"down A left 5,2 shift", "click A", "up A left 5,2 shift"};
    QTest::newRow("right press: down and up, no click") << Qt::RightButton << Qt::KeyboardModifiers() << QPoint(15, 12) << QStringList{"down A right 5,2", "up A right 5,2"};
    QTest::newRow("middle press: down and up, no click") << Qt::MiddleButton << Qt::KeyboardModifiers() << QPoint(15, 12) << QStringList{"down A middle 5,2", "up A middle 5,2"};
    QTest::newRow("left released over B: up reaches A, no click") << Qt::LeftButton << Qt::KeyboardModifiers() << QPoint(70, 20) << QStringList{"down A left 5,2", "up A left 60,10"};
    QTest::newRow("right released over B: up reaches A") << Qt::RightButton << Qt::KeyboardModifiers() << QPoint(70, 20) << QStringList{"down A right 5,2", "up A right 60,10"};
    QTest::newRow("left released on the window's background: no click") << Qt::LeftButton << Qt::KeyboardModifiers() << QPoint(5, 50) << QStringList{"down A left 5,2", "up A left -5,40"};
    QTest::newRow("left released outside the window: no click") << Qt::LeftButton << Qt::KeyboardModifiers() << QPoint(-20, -30) << QStringList{"down A left 5,2", "up A left -30,-40"};
}
// clang-format on

void ImageTest::mouseEvents()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, shift);
    QFETCH(QPoint, releaseAt);
    QFETCH(QStringList, events);

    TTwoImages window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.Press(button, QPoint(15, 12), shift);
    window.Release(button, releaseAt, shift);
    QCOMPARE(window.Events, events);
}

void ImageTest::clickHandlerMayRunNestedLoop()
{
    // A click handler that opens a modal box runs a nested event loop in which
    // other controls are clicked; the outer click must still end with its
    // mouse-up, and the control must take the next click as usual.
    TTwoImages window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TTwoImages box;
    box.setObjectName("box");
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    bool inLoop = false;
    connect(&window.A, &TImage::OnClick, &window, [&] {
        if (inLoop)
            return;
        inLoop = true;
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            box.Press(Qt::LeftButton, QPoint(70, 20));
            box.Release(Qt::LeftButton, QPoint(70, 20));
            loop.quit();
        });
        loop.exec();
    });
    connect(&box.B, &TImage::OnClick, &window, [&] { window.Events << "click box B"; });

    window.Press(Qt::LeftButton, QPoint(15, 12));
    window.Release(Qt::LeftButton, QPoint(15, 12));
    window.Press(Qt::LeftButton, QPoint(15, 12));
    window.Release(Qt::LeftButton, QPoint(15, 12));
    QCOMPARE(window.Events, (QStringList{"down A left 5,2", "click A", "click box B", "up A left 5,2",
                                         "down A left 5,2", "click A", "up A left 5,2"}));
}

void ImageTest::movesReportedWithoutButton()
{
    // The buttons' hover looks follow the pointer with no button held.
    TTwoImages window;
    QList<QPoint> moves;
    connect(&window.B, &TImage::OnMouseMove, &window,
            [&](TImage*, Qt::KeyboardModifiers, QPoint p) { moves << p; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseMove(window.windowHandle(), QPoint(65, 15));
    QTest::mouseMove(window.windowHandle(), QPoint(70, 25));
    QCOMPARE(moves, (QList<QPoint>{{5, 5}, {10, 15}}));
}

QTEST_MAIN(ImageTest)
#include "ImageTest.moc"
