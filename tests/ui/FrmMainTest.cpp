// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its frame, layout, looks, the panels it hosts and what its
// controls ask of the desktop. The desktop is a recording fake.
#include "QuorvaneSettings.h"
#include "RecordingDesktop.h"
#include "StartupProbe.h"
#include "UFonts.h"
#include "UFrmSalary.h"
#include "UFrmMain.h"
#include "UFrmAnnual.h"
#include "UFrmBonus.h"
#include "UImage.h"
#include "UPictureButton.h"
#include "USkin.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace quorvane;

namespace {

// A shown main window on its own recording desktop.
struct TWindowUnderTest {
    TWindowUnderTest() : Window(std::make_unique<TFrmMain>(Desktop)) { Window->show(); }
    template <class TControl = QWidget>
    TControl* Find(const QString& name) const
    {
        return Window->findChild<TControl*>(name);
    }
    QImage Look() const { return Window->grab().toImage(); }

    RecordingDesktop Desktop;  // outlives the window that uses it
    std::unique_ptr<TFrmMain> Window;
};

// Image `index` of the top image list, cut straight from the skin's strip of
// 30 x 30 images, every pixel opaque.
QImage TopListImage(int index)
{
    return SkinPicture(QStringLiteral("imglist_top.png"))
        .copy(index * 30, 0, 30, 30)
        .convertToFormat(QImage::Format_RGB32);
}

QImage ShownPicture(TPictureButton* control)
{
    return control->Picture().convertToFormat(QImage::Format_RGB32);
}

bool IsNear(const QColor& a, const QColor& b)
{
    const int tolerance = 48;
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

QString HomeUrl()
{
    return QString::fromUtf8(HomePageUrl);
}

}  // namespace

class FrmMainTest : public QObject {
    Q_OBJECT
private slots:
    void isAFixedBorderlessWindowCalledFrmMain();
    void isCentredOnTheScreen();
    void controlsSitWhereTheLayoutPutsThem_data();
    void controlsSitWhereTheLayoutPutsThem();
    void linkIsSizedToItsText();
    void controlsPaintInLayoutOrderUnderPanel1();
    void labelsShowTheirTextsInTheirFonts_data();
    void labelsShowTheirTextsInTheirFonts();
    void controlsShowTheirPointersAndHints_data();
    void controlsShowTheirPointersAndHints();
    void bodyPictureShowsUnscaledFromItsTop();
    void ordinaryScreenDecodesNoDensePicture();
    void startsWithOnlyTheSalaryPanel();
    void startupCutsNoLookFromAnImageList();
    void panelIsCreatedOnFirstChoiceAndKept_data();
    void panelIsCreatedOnFirstChoiceAndKept();
    void choosingTheShownSalaryPanelChangesNothing();
    void smallButtonsSwapLooksOnHoverAndLeave_data();
    void smallButtonsSwapLooksOnHoverAndLeave();
    void movingFromMinimiseOntoCloseSwapsBoth();
    void linksOpenTheWebSite_data();
    void linksOpenTheWebSite();
    void failedOpenShowsTheAddress();
    void pressOnTheTitleMovesTheWindow_data();
    void pressOnTheTitleMovesTheWindow();
    void minimiseButtonAsksTheDesktop();
    void closeButtonEndsTheEventLoop();
    void panelsGoWithTheWindow();
};

void FrmMainTest::isAFixedBorderlessWindowCalledFrmMain()
{
    TWindowUnderTest t;
    QVERIFY(t.Window->isWindow());
    QVERIFY(t.Window->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(t.Window->size(), QSize(933, 583));
    QCOMPARE(t.Window->minimumSize(), QSize(933, 583));
    QCOMPARE(t.Window->maximumSize(), QSize(933, 583));
    QCOMPARE(t.Window->objectName(), QStringLiteral("FrmMain"));
    // All seven images of the icon, though a window announces to the desktop
    // only the sizes it is shown at.
    const QIcon icon = t.Window->windowIcon();
    for (int side : {16, 24, 32, 48, 96, 128, 256}) {
        const QImage image = icon.pixmap(QSize(side, side), 1.0).toImage();
        QCOMPARE(image.convertToFormat(QImage::Format_ARGB32),
                 SkinPicture(QStringLiteral("icon_%1.png").arg(side)).convertToFormat(QImage::Format_ARGB32));
    }
    QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}}));
}

void FrmMainTest::isCentredOnTheScreen()
{
    TWindowUnderTest t;
    const QRect available = t.Window->screen()->availableGeometry();
    const QPoint offset = t.Window->frameGeometry().center() - available.center();
    // Odd sizes cannot centre exactly: half a pixel either way is centred.
    // Where the screen is narrower than the window (offscreen's screen is
    // 800 x 600), the right end with close and minimise stays on the screen;
    // where it is lower, the top.
    if (available.width() >= t.Window->width())
        QVERIFY2(qAbs(offset.x()) <= 1, qPrintable(QStringLiteral("off by %1").arg(offset.x())));
    else
        QCOMPARE(t.Window->frameGeometry().right(), available.right());
    if (available.height() >= t.Window->height())
        QVERIFY2(qAbs(offset.y()) <= 1, qPrintable(QStringLiteral("off by %1").arg(offset.y())));
    else
        QCOMPARE(t.Window->y(), available.top());
}

// clang-format off
void FrmMainTest::controlsSitWhereTheLayoutPutsThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Image2 title band along the top") << "Image2" << QRect(0, 0, 933, 121);
    QTest::newRow("Image4 bottom bar along the bottom") << "Image4" << QRect(0, 560, 933, 23);
    QTest::newRow("Image1 body between them") << "Image1" << QRect(0, 121, 933, 439);
    QTest::newRow("BtnClose at the top right corner") << "BtnClose" << QRect(903, 0, 30, 30);
    QTest::newRow("BtnMini left of BtnClose") << "BtnMini" << QRect(873, 0, 30, 30);
    QTest::newRow("LblTitle beside the icon") << "LblTitle" << QRect(22, 5, 283, 13);
    QTest::newRow("BtnGZ large button at the left") << "BtnGZ" << QRect(4, 26, 94, 94);
    QTest::newRow("LblCopy on the bottom bar") << "LblCopy" << QRect(680, 565, 242, 13);
    QTest::newRow("Image3 icon stretched to 18 px") << "Image3" << QRect(3, 3, 18, 18);
    QTest::newRow("BtnNian second large button") << "BtnNian" << QRect(103, 26, 94, 94);
    QTest::newRow("Panel1 white host area") << "Panel1" << QRect(8, 124, 913, 425);
    QTest::newRow("panelGZ fills Panel1") << "panelGZ" << QRect(0, 0, 913, 425);
}
// clang-format on

void FrmMainTest::controlsSitWhereTheLayoutPutsThem()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    TWindowUnderTest t;
    const QWidget* control = t.Find(name);
    QVERIFY(control != nullptr);
    QCOMPARE(control->geometry(), geometry);
}

void FrmMainTest::linkIsSizedToItsText()
{
    TWindowUnderTest t;
    const QString text =
        QStringLiteral("Quorvane  ") + QString::fromUtf8(HomePageText) + QStringLiteral("  官方网站");
    const QFontMetrics metrics(LayoutFont(QStringLiteral("宋体"), 16, false));
    const QWidget* link = t.Find(QStringLiteral("LblHome"));
    QCOMPARE(link->pos(), QPoint(328, 86));
    QCOMPARE(link->size(), QSize(metrics.horizontalAdvance(text), metrics.height()));
}

void FrmMainTest::controlsPaintInLayoutOrderUnderPanel1()
{
    TWindowUnderTest t;
    QStringList order;  // bottom to top: Qt paints siblings in this order
    for (const QObject* child : t.Window->children())
        if (child->isWidgetType())
            order << child->objectName();
    QCOMPARE(order, (QStringList{"Image2", "Image4", "Image1", "BtnClose", "BtnMini", "LblTitle", "BtnGZ",
                                 "LblCopy", "Image3", "BtnNian", "BtnAnnual", "LblHome", "Panel1"}));
}

// clang-format off
void FrmMainTest::labelsShowTheirTextsInTheirFonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("LblTitle: product name, font B white bold") << "LblTitle" << "Quorvane" << "MS Sans Serif" << 11 << true << QColor(255, 255, 255);
    QTest::newRow("LblCopy: version and contact, font C white") << "LblCopy" << QStringLiteral("Quorvane v") + VersionText + "  " + QString::fromUtf8(ContactText) << "MS Sans Serif" << 13 << false << QColor(255, 255, 255);
    QTest::newRow("LblHome: name, address and 官方网站, font D red") << "LblHome" << QStringLiteral("Quorvane  ") + QString::fromUtf8(HomePageText) + QStringLiteral("  官方网站") << "宋体" << 16 << false << QColor(255, 0, 0);
}
// clang-format on

void FrmMainTest::labelsShowTheirTextsInTheirFonts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, face);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    TWindowUnderTest t;
    // The title is a label, the two links are buttons drawn as labels.
    const QWidget* label = t.Find<QWidget>(name);
    QVERIFY(label != nullptr);
    const auto* link = qobject_cast<const QAbstractButton*>(label);
    QCOMPARE(link != nullptr ? link->text() : qobject_cast<const QLabel*>(label)->text(), text);
    // The layout's face, through the one mapping to the installed fonts.
    QCOMPARE(label->font().families(), LayoutFont(face, pixels, bold).families());
    QCOMPARE(label->font().pixelSize(), pixels);
    QCOMPARE(label->font().bold(), bold);
    // Drawn in its colour over the pictures, which nowhere under the labels
    // come near that colour themselves; the label leaves the picture showing.
    // Thin strokes are smoothed, so near the colour counts.
    QVERIFY(QTest::qWaitForWindowExposed(t.Window.get()));
    const QImage look = t.Look().copy(label->geometry());
    int inColour = 0;
    for (int y = 0; y < look.height(); ++y)
        for (int x = 0; x < look.width(); ++x)
            inColour += IsNear(QColor(look.pixel(x, y)), colour);
    QVERIFY2(inColour > 0, "no pixel of the text in the label's colour");
    QVERIFY(!label->autoFillBackground());
}

// clang-format off
void FrmMainTest::controlsShowTheirPointersAndHints_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Qt::CursorShape>("pointer");
    QTest::addColumn<QString>("hint");
    // Every control that answers a click shows its key in its hint (the keys
    // themselves are tested with the key table).
    const QStringList plain{"Image2", "Image4", "Image1", "LblTitle", "Image3", "Panel1"};
    for (const QString& name : plain)
        QTest::newRow(qPrintable(name + " arrow, no hint")) << name << Qt::ArrowCursor << "";
    QTest::newRow("BtnClose arrow, hint 关闭") << "BtnClose" << Qt::ArrowCursor << "关闭 (Ctrl+Q)";
    QTest::newRow("BtnMini arrow, hint 最小化") << "BtnMini" << Qt::ArrowCursor << "最小化 (Ctrl+M)";
    QTest::newRow("BtnGZ arrow, hint 工资") << "BtnGZ" << Qt::ArrowCursor << "工资 (Ctrl+1)";
    QTest::newRow("BtnNian arrow, hint 年终奖") << "BtnNian" << Qt::ArrowCursor << "年终奖 (Ctrl+2)";
    QTest::newRow("LblCopy hand, hint 官方网站") << "LblCopy" << Qt::PointingHandCursor << "官方网站 (F1)";
    QTest::newRow("LblHome hand, hint 官方网站") << "LblHome" << Qt::PointingHandCursor << "官方网站 (F1)";
}
// clang-format on

void FrmMainTest::controlsShowTheirPointersAndHints()
{
    QFETCH(QString, name);
    QFETCH(Qt::CursorShape, pointer);
    QFETCH(QString, hint);
    TWindowUnderTest t;
    const QWidget* control = t.Find(name);
    QVERIFY(control != nullptr);
    QCOMPARE(control->cursor().shape(), pointer);
    QCOMPARE(control->toolTip(), hint);
}

void FrmMainTest::bodyPictureShowsUnscaledFromItsTop()
{
    TWindowUnderTest t;
    auto* body = t.Find<TImage>(QStringLiteral("Image1"));
    const QImage picture = SkinPicture(QStringLiteral("body.jpg"));
    QCOMPARE(picture.size(), QSize(933, 462));
    // Only the margin around Panel1 is decoded: its own 23 rows of bottom bar
    // and all that lies under the white panel never are.
    const QRegion margin = QRegion(0, 0, 933, 439) - QRegion(8, 3, 913, 425);
    QRegion decoded;
    for (const TPicturePiece& piece : test::TStartupProbe::Pieces(*body))
        decoded += piece.Rect;
    QCOMPARE(decoded, margin);
    // The window looks exactly as with the whole picture decoded: every pixel
    // of the margin is the whole picture's, drawn unscaled from the top.
    const QImage shown = t.Look().convertToFormat(QImage::Format_RGB32);
    const QImage whole = picture.convertToFormat(QImage::Format_RGB32);
    for (const QRect& rect : margin)
        QCOMPARE(shown.copy(rect.translated(body->pos())), whole.copy(rect));
}

void FrmMainTest::ordinaryScreenDecodesNoDensePicture()
{
    TWindowUnderTest t;
    QCOMPARE(t.Window->devicePixelRatioF(), 1.0);
    t.Look();  // everything painted once
    const QList<TImage*> pictures = t.Window->findChildren<TImage*>();
    const QList<TPictureButton*> buttons = t.Window->findChildren<TPictureButton*>();
    QVERIFY(pictures.size() + buttons.size() >= 8);
    for (const TImage* picture : pictures) {
        QVERIFY2(!test::TStartupProbe::DoubleMade(test::TStartupProbe::Looks(*picture)),
                 qPrintable(picture->objectName()));
        QVERIFY2(!test::TStartupProbe::DoublePiecesMade(*picture), qPrintable(picture->objectName()));
    }
    for (TPictureButton* button : buttons)
        QVERIFY2(!test::TStartupProbe::DoubleMade(test::TStartupProbe::Looks(*button)),
                 qPrintable(button->objectName()));
}

void FrmMainTest::startsWithOnlyTheSalaryPanel()
{
    TWindowUnderTest t;
    t.Look();  // everything painted once
    QWidget* salaryHost = t.Find(QStringLiteral("panelGZ"));
    QVERIFY(t.Window->SalaryPanel() != nullptr);
    QCOMPARE(t.Window->SalaryPanel()->parentWidget(), salaryHost);
    QCOMPARE(t.Window->SalaryPanel()->geometry(), QRect(0, 0, 913, 425));
    QVERIFY(t.Window->SalaryPanel()->isVisible());
    QVERIFY(salaryHost->isVisible());
    QVERIFY(!t.Find(QStringLiteral("panelNian"))->isVisible());
    QVERIFY(!t.Find(QStringLiteral("panelAnnual"))->isVisible());
    QCOMPARE(t.Window->BonusPanel(), nullptr);
    QCOMPARE(t.Window->AnnualPanel(), nullptr);
    // Nor the comprehensive-income panel's dialog and schedule window, nor
    // so any of their pictures (the annual table, the fill-in button): they
    // come with the panel.
    const QStringList later{"FrmNian", "FrmAnnual", "FrmSpecial", "FrmSchedule"};
    for (const QWidget* widget : QApplication::allWidgets())
        QVERIFY2(!later.contains(widget->objectName()), qPrintable(widget->objectName()));
}

void FrmMainTest::startupCutsNoLookFromAnImageList()
{
    TWindowUnderTest t;
    QVERIFY(QTest::qWaitForWindowExposed(t.Window.get()));
    t.Look();
    const QList<TPictureButton*> buttons = t.Window->findChildren<TPictureButton*>();
    QVERIFY(buttons.size() >= 9);  // the title band's five and the salary panel's four
    for (const TPictureButton* button : buttons)
        QVERIFY2(!test::TStartupProbe::ListLooksCut(*button), qPrintable(button->objectName()));
    // The pointer over the annual tile is what cuts its hover look, once drawn.
    auto* tile = t.Find<TPictureButton>(QStringLiteral("BtnAnnual"));
    QTest::mouseMove(tile, QPoint(40, 40));
    t.Look();
    QVERIFY(test::TStartupProbe::ListLooksCut(*tile));
}

// clang-format off
void FrmMainTest::panelIsCreatedOnFirstChoiceAndKept_data()
{
    QTest::addColumn<QString>("tile");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("panel");
    QTest::newRow("BtnNian makes the bonus panel in panelNian") << "BtnNian" << "panelNian" << "FrmNian";
    QTest::newRow("BtnAnnual makes the comprehensive-income panel in panelAnnual") << "BtnAnnual" << "panelAnnual" << "FrmAnnual";
}
// clang-format on

void FrmMainTest::panelIsCreatedOnFirstChoiceAndKept()
{
    QFETCH(QString, tile);
    QFETCH(QString, host);
    QFETCH(QString, panel);
    TWindowUnderTest t;
    QWidget* salaryHost = t.Find(QStringLiteral("panelGZ"));
    QWidget* chosenHost = t.Find(host);
    TFrmSalary* salary = t.Window->SalaryPanel();
    // The window's own pointer to the panel, by its name.
    const auto made = [&]() -> QWidget* {
        if (panel == QLatin1String("FrmNian"))
            return t.Window->BonusPanel();
        return t.Window->AnnualPanel();
    };
    QCOMPARE(made(), nullptr);

    QTest::mouseClick(t.Find(tile), Qt::LeftButton);
    QWidget* chosen = made();
    QVERIFY(chosen != nullptr);
    QCOMPARE(chosen->objectName(), panel);
    QCOMPARE(chosen->parentWidget(), chosenHost);
    QCOMPARE(chosenHost->geometry(), QRect(0, 0, 913, 425));
    QCOMPARE(chosen->geometry(), QRect(0, 0, 913, 425));
    QVERIFY(chosen->isVisible());
    QVERIFY(!salaryHost->isVisible());

    QTest::mouseClick(t.Find(QStringLiteral("BtnGZ")), Qt::LeftButton);
    QCOMPARE(t.Window->SalaryPanel(), salary);
    QVERIFY(salaryHost->isVisible());
    QVERIFY(!chosenHost->isVisible());

    QTest::mouseClick(t.Find(tile), Qt::LeftButton);
    QCOMPARE(made(), chosen);
    QVERIFY(chosenHost->isVisible());
    QVERIFY(!salaryHost->isVisible());
}

void FrmMainTest::choosingTheShownSalaryPanelChangesNothing()
{
    TWindowUnderTest t;
    QVERIFY(QTest::qWaitForWindowExposed(t.Window.get()));
    TFrmSalary* salary = t.Window->SalaryPanel();
    const QImage before = t.Look();
    QTest::mouseClick(t.Find(QStringLiteral("BtnGZ")), Qt::LeftButton);
    QCOMPARE(t.Window->SalaryPanel(), salary);
    QCOMPARE(t.Look(), before);
}

// clang-format off
void FrmMainTest::smallButtonsSwapLooksOnHoverAndLeave_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("hoverLook");
    QTest::addColumn<int>("normalLook");
    QTest::newRow("BtnClose: image 1 over it, image 0 after") << "BtnClose" << 1 << 0;
    QTest::newRow("BtnMini: image 3 over it, image 2 after") << "BtnMini" << 3 << 2;
}
// clang-format on

void FrmMainTest::smallButtonsSwapLooksOnHoverAndLeave()
{
    QFETCH(QString, name);
    QFETCH(int, hoverLook);
    QFETCH(int, normalLook);
    TWindowUnderTest t;
    QVERIFY(QTest::qWaitForWindowExposed(t.Window.get()));
    TPictureButton* button = t.Find<TPictureButton>(name);

    QTest::mouseMove(button, QPoint(15, 15));
    QCOMPARE(ShownPicture(button), TopListImage(hoverLook));
    QTest::mouseMove(t.Find(QStringLiteral("Image2")), QPoint(400, 60));
    QCOMPARE(ShownPicture(button), TopListImage(normalLook));
}

void FrmMainTest::movingFromMinimiseOntoCloseSwapsBoth()
{
    TWindowUnderTest t;
    QVERIFY(QTest::qWaitForWindowExposed(t.Window.get()));
    TPictureButton* mini = t.Find<TPictureButton>(QStringLiteral("BtnMini"));
    TPictureButton* close = t.Find<TPictureButton>(QStringLiteral("BtnClose"));

    QTest::mouseMove(mini, QPoint(28, 15));
    QTest::mouseMove(close, QPoint(2, 15));
    QCOMPARE(ShownPicture(mini), TopListImage(2));
    QCOMPARE(ShownPicture(close), TopListImage(1));
}

// clang-format off
void FrmMainTest::linksOpenTheWebSite_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("left click on LblHome opens the site") << "LblHome" << Qt::LeftButton << QStringList{"open " + HomeUrl()};
    QTest::newRow("left click on LblCopy opens the site") << "LblCopy" << Qt::LeftButton << QStringList{"open " + HomeUrl()};
    QTest::newRow("right click on LblHome is no click") << "LblHome" << Qt::RightButton << QStringList{};
}
// clang-format on

void FrmMainTest::linksOpenTheWebSite()
{
    QFETCH(QString, name);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QStringList, calls);
    TWindowUnderTest t;
    QTest::mouseClick(t.Find(name), button);
    QCOMPARE(t.Desktop.Calls, calls);
}

// Where no browser can be started a box owned by the window says so and
// shows the address; the window itself stays as it was.
void FrmMainTest::failedOpenShowsTheAddress()
{
    TWindowUnderTest t;
    QVERIFY(QTest::qWaitForWindowExposed(t.Window.get()));
    t.Desktop.OpenUrlFails = true;
    const QRect geometry = t.Window->geometry();
    const QImage before = t.Look();
    QTest::mouseClick(t.Find(QStringLiteral("LblHome")), Qt::LeftButton);
    QCOMPARE(t.Desktop.Calls,
             QStringList({"open " + HomeUrl(),
                          "info 提示|无法打开浏览器，请在浏览器中打开以下网址：\n" + HomeUrl()}));
    QCOMPARE(t.Desktop.InformationOwner, t.Window.get());
    QVERIFY(t.Window->isVisible());
    QCOMPARE(t.Window->geometry(), geometry);
    QCOMPARE(t.Look(), before);
}

// clang-format off
void FrmMainTest::pressOnTheTitleMovesTheWindow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QStringList>("calls");
    const QStringList move{"move"};
    QTest::newRow("left press on Image2 moves") << "Image2" << Qt::LeftButton << move;
    QTest::newRow("right press on Image2 moves") << "Image2" << Qt::RightButton << move;
    QTest::newRow("middle press on Image2 moves") << "Image2" << Qt::MiddleButton << move;
    QTest::newRow("left press on LblTitle moves") << "LblTitle" << Qt::LeftButton << move;
    QTest::newRow("right press on LblTitle moves") << "LblTitle" << Qt::RightButton << move;
    for (const char* still : {"Image3", "LblHome", "BtnClose", "BtnMini", "BtnGZ", "BtnNian", "Image1",
                              "Image4", "LblCopy", "Panel1"})
        QTest::newRow(qPrintable(QStringLiteral("left press on %1 does not move").arg(still))) << still << Qt::LeftButton << QStringList{};
}
// clang-format on

void FrmMainTest::pressOnTheTitleMovesTheWindow()
{
    QFETCH(QString, name);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QStringList, calls);
    TWindowUnderTest t;
    QWidget* control = t.Find(name);
    QTest::mousePress(control, button, {}, QPoint(2, 2));
    QCOMPARE(t.Desktop.Calls, calls);
    // Released off the control, so that the press makes no click.
    QTest::mouseRelease(control, button, {}, QPoint(-20, -20));
}

void FrmMainTest::minimiseButtonAsksTheDesktop()
{
    TWindowUnderTest t;
    QTest::mouseClick(t.Find(QStringLiteral("BtnMini")), Qt::LeftButton);
    QCOMPARE(t.Desktop.Calls, QStringList{"minimise"});
}

void FrmMainTest::closeButtonEndsTheEventLoop()
{
    TWindowUnderTest t;
    QVERIFY(QTest::qWaitForWindowExposed(t.Window.get()));
    QVERIFY(QGuiApplication::quitOnLastWindowClosed());
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    QTimer::singleShot(0, t.Window.get(),
                       [&t] { QTest::mouseClick(t.Find(QStringLiteral("BtnClose")), Qt::LeftButton); });
    // Only a hang would trip this: the click must end exec() by itself.
    bool stuck = false;
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [&stuck] {
        stuck = true;
        QCoreApplication::quit();
    });
    guard.start(30000);
    QApplication::exec();
    QVERIFY(!stuck);
    QVERIFY(!t.Window->isVisible());
    QCOMPARE(lastClosed.count(), 1);
}

void FrmMainTest::panelsGoWithTheWindow()
{
    auto t = std::make_unique<TWindowUnderTest>();
    QTest::mouseClick(t->Find(QStringLiteral("BtnNian")), Qt::LeftButton);
    QTest::mouseClick(t->Find(QStringLiteral("BtnAnnual")), Qt::LeftButton);
    const QPointer<QWidget> salary = t->Window->SalaryPanel();
    const QPointer<QWidget> bonus = t->Window->BonusPanel();
    const QPointer<QWidget> annual = t->Window->AnnualPanel();
    QVERIFY(salary != nullptr && bonus != nullptr && annual != nullptr);
    t.reset();
    QVERIFY(salary.isNull());
    QVERIFY(bonus.isNull());
    QVERIFY(annual.isNull());
}

QTEST_MAIN(FrmMainTest)
#include "FrmMainTest.moc"
