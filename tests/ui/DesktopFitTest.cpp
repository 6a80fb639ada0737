// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on today's desktops: its own colours under a dark theme,
// its place on a small screen, its name, the wheel over the threshold list,
// a tap on the title that never leaves the window following the pointer, and
// the skin's dense pictures decoded only for a dense screen. Registered at
// device pixel ratio 1 and, through QT_SCALE_FACTOR, at 2 and 1.5.
#include "PanelGolden.h"
#include "RecordingDesktop.h"
#include "StartupProbe.h"
#include "UFrmSalary.h"
#include "UFrmAnnual.h"
#include "UFrmMain.h"
#include "UFrmBonus.h"
#include "UImage.h"
#include "UPictureButton.h"
#include "UQtDesktop.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest>

#include <memory>
#include <utility>
#include <vector>

using namespace quorvane;
using test::TStartupProbe;

namespace {

// What a dark desktop theme hands every program: light text on dark grey,
// dark fields, a blue selection (the golden pictures' dark palette).
QPalette DarkPalette()
{
    return *test::PaletteNamed(QStringLiteral("dark"));
}

// The application's palette for one test, restored afterwards.
class TDesktopPalette {
public:
    explicit TDesktopPalette(const QPalette& palette) : FSaved(QApplication::palette())
    {
        QApplication::setPalette(palette);
    }
    ~TDesktopPalette() { QApplication::setPalette(FSaved); }

private:
    QPalette FSaved;
};

struct TWindowUnderTest {
    TWindowUnderTest() : Window(std::make_unique<TFrmMain>(Desktop))
    {
        Window->show();
        QApplication::processEvents();
    }
    template <class TControl = QWidget>
    TControl* Find(const QString& name) const
    {
        return Window->findChild<TControl*>(name);
    }
    QImage Look() const { return Window->grab().toImage(); }

    RecordingDesktop Desktop;
    std::unique_ptr<TFrmMain> Window;
};

void Type(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

// The window as a user leaves it: a panel chosen, perhaps a calculation shown
// with the pre-tax field's text selected (navy in the layout's colours).
QImage Shown(TWindowUnderTest& t, const QString& panel, bool calculated)
{
    if (panel == QLatin1String("bonus"))
        t.Window->BtnNianClick(t.Window.get());
    if (panel == QLatin1String("annual"))
        t.Window->BtnAnnualClick(t.Window.get());
    if (calculated) {
        QWidget* host = panel == QLatin1String("bonus")    ? static_cast<QWidget*>(t.Window->BonusPanel())
                        : panel == QLatin1String("annual") ? static_cast<QWidget*>(t.Window->AnnualPanel())
                                                           : t.Window->SalaryPanel();
        Type(host->findChild<QLineEdit*>(QStringLiteral("txtIncome")), QStringLiteral("10000"));
        QTest::keyClick(host->findChild<QLineEdit*>(QStringLiteral("txtIncome")), Qt::Key_Return);
    }
    QApplication::processEvents();
    return t.Look();
}

int DifferingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

// Posts a press and its release on `target` to be delivered together, as a
// window system hands over a quick tap.
void PostTap(QWidget* target, QPoint at)
{
    const QPoint global = target->mapToGlobal(at);
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonPress, at, at, global,
                                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonRelease, at, at, global,
                                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

void SendMove(QWidget* target, QPoint global, Qt::MouseButtons held)
{
    const QPoint local = target->mapFromGlobal(global);
    QMouseEvent move(QEvent::MouseMove, local, local, global, Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
}

void Wheel(QWidget* target, int steps)
{
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120 * steps), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
}

}  // namespace

class DesktopFitTest : public QObject {
    Q_OBJECT
private slots:
    // A blinking caret would make two looks of one window differ by the moment.
    void initTestCase() { QApplication::setCursorFlashTime(0); }
    void looksTheSameUnderADarkTheme_data();
    void looksTheSameUnderADarkTheme();
    void fieldsAndListKeepTheLayoutsColours();
    void placedOnTheScreen_data();
    void placedOnTheScreen();
    void besideTheMainWindow_data();
    void besideTheMainWindow();
    void desktopKnowsItAsQuorvane();
    void wheelTurnsTheThresholdOnlyWithFocus();
    void tapOnTheTitleNeverLeavesTheWindowFollowing_data();
    void tapOnTheTitleNeverLeavesTheWindowFollowing();
    void densePicturesOnlyForADenseScreen();
    void annualPanelsPicturesFollowTheScreen();
    void largePicturesKeepNoPixelsOnceDrawn();
};

// clang-format off
void DesktopFitTest::looksTheSameUnderADarkTheme_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<bool>("calculated");
    QTest::newRow("salary blank") << "salary" << false;
    QTest::newRow("salary calculated") << "salary" << true;
    QTest::newRow("bonus blank") << "bonus" << false;
    QTest::newRow("bonus calculated") << "bonus" << true;
    QTest::newRow("comprehensive income blank") << "annual" << false;
    QTest::newRow("comprehensive income calculated") << "annual" << true;
}
// clang-format on

void DesktopFitTest::looksTheSameUnderADarkTheme()
{
    QFETCH(QString, panel);
    QFETCH(bool, calculated);
    QImage light;
    {
        TWindowUnderTest t;
        light = Shown(t, panel, calculated);
    }
    QImage dark;
    {
        const TDesktopPalette theme(DarkPalette());
        TWindowUnderTest t;
        dark = Shown(t, panel, calculated);
    }
    QCOMPARE(dark.size(), light.size());
    QCOMPARE(DifferingPixels(dark, light), 0);
}

void DesktopFitTest::fieldsAndListKeepTheLayoutsColours()
{
    const TDesktopPalette theme(DarkPalette());
    TWindowUnderTest t;
    t.Window->BtnNianClick(t.Window.get());
    const QColor white(0xFF, 0xFF, 0xFF);
    const QColor black(0x00, 0x00, 0x00);
    const QColor navy(0x00, 0x00, 0x80);
    for (QLineEdit* field : t.Window->findChildren<QLineEdit*>()) {
        QCOMPARE(field->palette().color(QPalette::Base), white);
        QCOMPARE(field->palette().color(QPalette::Highlight), navy);
        QCOMPARE(field->palette().color(QPalette::HighlightedText), white);
    }
    QCOMPARE(t.Find<QLineEdit>("txtSafe")->palette().color(QPalette::Text), black);
    auto* list = t.Find<QComboBox>("CmbPoint");
    QCOMPARE(list->palette().color(QPalette::Base), white);
    QCOMPARE(list->palette().color(QPalette::ButtonText), black);
    // The pop-up is a window of its own.
    QCOMPARE(list->view()->palette().color(QPalette::Base), white);
    QCOMPARE(list->view()->palette().color(QPalette::Text), black);
    QCOMPARE(list->view()->palette().color(QPalette::Highlight), navy);
    for (const char* caption : {"StaticText1", "StaticText6", "LblTaxableIncome"})
        QCOMPARE(t.Find<QLabel>(caption)->palette().color(QPalette::WindowText), black);

    // The comprehensive-income panel's three lists and its captions likewise.
    t.Window->BtnAnnualClick(t.Window.get());
    QWidget* annual = t.Window->AnnualPanel();
    for (QLineEdit* field : annual->findChildren<QLineEdit*>()) {
        QCOMPARE(field->palette().color(QPalette::Base), white);
        QCOMPARE(field->palette().color(QPalette::Text), black);
    }
    for (const char* name : {"CmbYear", "CmbMonth", "CmbRule"}) {
        auto* choice = annual->findChild<QComboBox*>(QLatin1String(name));
        QCOMPARE(choice->palette().color(QPalette::Base), white);
        QCOMPARE(choice->palette().color(QPalette::ButtonText), black);
        QCOMPARE(choice->view()->palette().color(QPalette::Base), white);
        QCOMPARE(choice->view()->palette().color(QPalette::Text), black);
    }
    for (const char* caption : {"StaticYear", "StaticWageTax", "LblWageTax"})
        QCOMPARE(annual->findChild<QLabel*>(QLatin1String(caption))->palette().color(QPalette::WindowText),
                 black);
}

// clang-format off
void DesktopFitTest::placedOnTheScreen_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("place");
    const QSize main(933, 583);
    // Centred: (1280 - 933) / 2 and (1024 - 583) / 2, the odd half pixel
    // going right and down.
    QTest::newRow("large screen, centred") << main << QRect(0, 0, 1280, 1024) << QPoint(174, 221);
    QTest::newRow("panel at the top, centred below it") << main << QRect(0, 32, 1024, 736) << QPoint(46, 109);
    QTest::newRow("800 x 600, close and minimise kept") << main << QRect(0, 0, 800, 600) << QPoint(-133, 9);
    QTest::newRow("800 x 480, top-right kept") << main << QRect(0, 0, 800, 480) << QPoint(-133, 0);
    QTest::newRow("small second screen, its own top-right corner") << main << QRect(1920, 24, 640, 456) << QPoint(1627, 24);
    QTest::newRow("wide but low screen, centred across") << main << QRect(0, 0, 1280, 500) << QPoint(174, 0);
    QTest::newRow("exactly the window's size") << main << QRect(0, 0, 933, 583) << QPoint(0, 0);
}
// clang-format on

void DesktopFitTest::placedOnTheScreen()
{
    QFETCH(QSize, window);
    QFETCH(QRect, available);
    QFETCH(QPoint, place);
    QCOMPARE(WindowPlace(window, available), place);
}

// clang-format off
void DesktopFitTest::besideTheMainWindow_data()
{
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("place");
    const QRect centred(174, 221, 933, 583);
    QTest::newRow("wide screen: right of it") << centred << QRect(0, 0, 2560, 1024) << QPoint(1107, 221);
    QTest::newRow("no room right: left of it") << QRect(1500, 100, 933, 583) << QRect(0, 0, 2560, 1024) << QPoint(860, 100);
    QTest::newRow("no room either side: below it") << QRect(0, 0, 933, 583) << QRect(0, 0, 1280, 1024) << QPoint(0, 583);
    QTest::newRow("only above") << QRect(0, 600, 933, 583) << QRect(0, 0, 1280, 1200) << QPoint(0, 180);
    QTest::newRow("low right: kept on the screen") << QRect(0, 700, 933, 583) << QRect(0, 0, 1600, 1024) << QPoint(933, 604);
    QTest::newRow("nowhere free: over its right part") << centred << QRect(0, 0, 1280, 1024) << QPoint(640, 221);
}
// clang-format on

void DesktopFitTest::besideTheMainWindow()
{
    QFETCH(QRect, owner);
    QFETCH(QRect, available);
    QFETCH(QPoint, place);
    QCOMPARE(BesidePlace(owner, QSize(640, 420), available), place);
}

void DesktopFitTest::desktopKnowsItAsQuorvane()
{
    TWindowUnderTest t;
    QCOMPARE(t.Window->windowTitle(), QStringLiteral("Quorvane"));
    QCOMPARE(t.Window->windowHandle()->title(), QStringLiteral("Quorvane"));
    QCOMPARE(t.Window->objectName(), QStringLiteral("FrmMain"));
}

void DesktopFitTest::wheelTurnsTheThresholdOnlyWithFocus()
{
    TWindowUnderTest t;
    auto* list = t.Find<QComboBox>("CmbPoint");
    auto* income = t.Find<QLineEdit>("txtIncome");
    income->setFocus();
    QVERIFY(!list->hasFocus());
    Wheel(list, 1);  // down, towards the second item
    QCOMPARE(list->currentText(), QStringLiteral("3500"));
    QVERIFY2(!list->hasFocus(), "the wheel gave the list the focus");
    QVERIFY(income->hasFocus());

    list->setFocus();
    Wheel(list, 1);
    QCOMPARE(list->currentText(), QStringLiteral("4800"));
}

// clang-format off
void DesktopFitTest::tapOnTheTitleNeverLeavesTheWindowFollowing_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("title picture") << "Image2";
    QTest::newRow("title label") << "LblTitle";
}
// clang-format on

// The real desktop: offscreen has no move of its own, so the window follows
// the pointer itself, as on X11.
void DesktopFitTest::tapOnTheTitleNeverLeavesTheWindowFollowing()
{
    QFETCH(QString, name);
    TQtDesktop desktop;
    TFrmMain window(desktop);
    window.move(100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget* title = window.findChild<QWidget*>(name);
    QCursor::setPos(title->mapToGlobal(QPoint(40, 6)));
    PostTap(title, QPoint(40, 6));
    QCoreApplication::sendPostedEvents();  // press and release in one go
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    SendMove(title, QPoint(500, 400), Qt::NoButton);
    SendMove(title, QPoint(520, 430), Qt::LeftButton);
    QCOMPARE(window.pos(), QPoint(100, 100));
}

void DesktopFitTest::densePicturesOnlyForADenseScreen()
{
    TWindowUnderTest t;
    t.Window->BtnNianClick(t.Window.get());
    t.Window->BtnGZClick(t.Window.get());
    QTest::mouseMove(t.Find("BtnClose"), QPoint(5, 5));  // a look from the image list
    const QImage look = t.Look();
    const bool dense = t.Window->devicePixelRatioF() > 1.0;
    QCOMPARE(look.size(), QSize(933, 583) * t.Window->devicePixelRatioF());
    int pictures = 0;
    int baseNeverDecoded = 0;
    std::vector<std::pair<const QWidget*, const TPicture*>> shown;
    for (const TImage* image : t.Window->findChildren<TImage*>())
        shown.emplace_back(image, &TStartupProbe::Looks(*image));
    for (TPictureButton* button : t.Window->findChildren<TPictureButton*>())
        shown.emplace_back(button, &TStartupProbe::Looks(*button));
    for (const auto& [control, looks] : shown) {
        if (!control->isVisibleTo(t.Window.get()) || !TStartupProbe::HasDouble(*looks))
            continue;
        ++pictures;
        QVERIFY2(TStartupProbe::DoubleMade(*looks) == dense, qPrintable(control->objectName()));
        if (!TStartupProbe::BaseMade(*looks))
            ++baseNeverDecoded;
    }
    QVERIFY(pictures >= 12);
    // The skin's JPEGs (title, bottom, tabs, minimise, the panel's buttons and
    // table) show only their dense looks on a dense screen; the image lists'
    // and the icon's own looks are made whatever the screen.
    QVERIFY2(dense ? baseNeverDecoded >= 10 : baseNeverDecoded == 0,
             qPrintable(QString::number(baseNeverDecoded)));
    // The body's margins likewise, in their pieces.
    const auto* body = qobject_cast<const TImage*>(t.Find("Image1"));
    QCOMPARE(TStartupProbe::PiecesMade(*body), !dense);
    QCOMPARE(TStartupProbe::DoublePiecesMade(*body), dense);
    if (!dense)
        return;
    const qreal ratio = t.Window->devicePixelRatioF();
    if (ratio != 2.0) {
        // Between 1 and 2 the rule keeps a black core however it falls on
        // the device grid; the 1x picture stretched would leave it grey.
        const int y = qRound((124 + 23 + 20) * ratio);
        const int x = qRound((8 + 467 + 2) * ratio);
        int darkest = 255;
        for (int column = x - 2; column <= x + 2; ++column)
            darkest = std::min(darkest, qGray(look.pixel(column, y)));
        QVERIFY2(darkest < 40, qPrintable(QString::number(darkest)));
        return;
    }
    // One rule of the tax table is two whole black device pixels at 2x, the
    // pixels either side white: the picture drawn for the density, not doubled
    // or resampled. The table stands at (467, 23) in the salary panel, which
    // stands at (8, 124) in the window; its left rule is at x = 2.
    const QPoint rule = (QPoint(8 + 467 + 2, 124 + 23 + 20)) * 2;
    QVERIFY(qGray(look.pixel(rule)) < 80);
    QVERIFY(qGray(look.pixel(rule + QPoint(1, 0))) < 80);
    QVERIFY(qGray(look.pixel(rule + QPoint(-1, 0))) > 170);
    QVERIFY(qGray(look.pixel(rule + QPoint(2, 0))) > 170);
}

// The comprehensive-income panel's tile, annual table and buttons, like the
// other panels': their dense looks on a dense screen only, and at 2x the
// table's rule two whole black device pixels wide. The table stands at
// (467, 23) in the panel, its left rule at x = 2 of the picture.
void DesktopFitTest::annualPanelsPicturesFollowTheScreen()
{
    TWindowUnderTest t;
    t.Window->BtnAnnualClick(t.Window.get());
    const QImage look = t.Look();
    const bool dense = t.Window->devicePixelRatioF() > 1.0;
    const QWidget* annual = t.Window->AnnualPanel();
    std::vector<std::pair<const QWidget*, const TPicture*>> shown;
    for (const TImage* image : annual->findChildren<TImage*>())
        shown.emplace_back(image, &TStartupProbe::Looks(*image));
    for (TPictureButton* button : annual->findChildren<TPictureButton*>())
        shown.emplace_back(button, &TStartupProbe::Looks(*button));
    auto* tile = t.Find<TPictureButton>(QStringLiteral("BtnAnnual"));
    shown.emplace_back(tile, &TStartupProbe::Looks(*tile));
    int pictures = 0;
    for (const auto& [control, looks] : shown) {
        if (!control->isVisibleTo(t.Window.get()) || !TStartupProbe::HasDouble(*looks))
            continue;
        ++pictures;
        QVERIFY2(TStartupProbe::DoubleMade(*looks) == dense, qPrintable(control->objectName()));
    }
    QVERIFY(pictures >= 5);  // the table, 填写, 计算, 重置, the tile
    if (t.Window->devicePixelRatioF() != 2.0)
        return;
    const QPoint rule = (QPoint(8 + 467 + 2, 124 + 23 + 20)) * 2;
    QVERIFY(qGray(look.pixel(rule)) < 80);
    QVERIFY(qGray(look.pixel(rule + QPoint(1, 0))) < 80);
    QVERIFY(qGray(look.pixel(rule + QPoint(-1, 0))) > 170);
    QVERIFY(qGray(look.pixel(rule + QPoint(2, 0))) > 170);
}

// The title band and the tax table let go of their pixels after the first
// paint; a later paint decodes them again, keeps them, and draws the same.
void DesktopFitTest::largePicturesKeepNoPixelsOnceDrawn()
{
    TWindowUnderTest t;
    QVERIFY(QTest::qWaitForWindowExposed(t.Window.get()));
    QCoreApplication::processEvents();
    const qreal ratio = t.Window->devicePixelRatioF();
    const TImage* title = t.Find<TImage>("Image2");
    const TImage* table = t.Find("FrmGZ")->findChild<TImage*>("Image2");
    // Between 1 and 2 the dense look is fitted to the screen once and kept.
    const bool forgets = ratio == 1.0 || ratio == 2.0;
    for (const TImage* picture : {title, table}) {
        const TPicture& looks = TStartupProbe::Looks(*picture);
        QVERIFY(ratio > 1.0 ? TStartupProbe::DoubleMade(looks) : TStartupProbe::BaseMade(looks));  // drawn
        QCOMPARE(TStartupProbe::HoldsPixels(looks), !forgets);
    }
    const QImage look = t.Look();
    QVERIFY(TStartupProbe::HoldsPixels(TStartupProbe::Looks(*title)) &&
            TStartupProbe::HoldsPixels(TStartupProbe::Looks(*table)));
    QCOMPARE(t.Look(), look);
}

QTEST_MAIN(DesktopFitTest)
#include "DesktopFitTest.moc"
