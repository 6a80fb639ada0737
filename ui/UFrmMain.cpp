// SPDX-License-Identifier: GPL-3.0-or-later
#include "UFrmMain.h"

#include "QuorvaneSettings.h"
#include "UControlBuilder.h"
#include "UDesktop.h"
#include "UFonts.h"
#include "UFrmSalary.h"
#include "UFrmAnnual.h"
#include "UFrmBonus.h"
#include "USkin.h"
#include "USkinPalette.h"
#include "USkinIcon.h"
#include "UWebSite.h"

#include <QRegion>
#include <QScreen>

#include <algorithm>
#include <QStyle>

namespace quorvane {

namespace {

// ---- The window's look: its font and texts. ----------------------------------
QFont FontA()
{
    return LayoutFont(QStringLiteral("MS Sans Serif"), 11, false);
}  // every control without a font of its own

QString TitleText()
{
    return QStringLiteral("Quorvane");
}
QString CopyText()
{
    return QStringLiteral("Quorvane v") + QString::fromLatin1(VersionText) + QStringLiteral("  ") +
           QString::fromUtf8(ContactText);
}
QString HomeText()
{
    return QStringLiteral("Quorvane  ") + QString::fromUtf8(HomePageText) + QStringLiteral("  官方网站");
}
// -------------------------------------------------------------------------------

void SetFillColour(QWidget* control, const QColor& colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, colour);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

// Nothing in this window can be resized, so filling the parent is done once,
// when a host or panel is put in place.
void FillParent(QWidget* control)
{
    control->setGeometry(control->parentWidget()->rect());
}

// The part of a picture control that `cover`, a sibling lying above it, leaves
// to be seen, in the control's coordinates.
QRegion UncoveredPart(const QWidget* control, const QWidget* cover)
{
    return QRegion(control->rect()) - cover->geometry().translated(-control->pos());
}

void PutInHost(QWidget* panel, QWidget* host)
{
    panel->setParent(host);  // hides it: shown again once in place
    FillParent(panel);
    panel->show();
}

}  // namespace

QPoint WindowPlace(QSize window, QRect available)
{
    const QPoint centred = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window, available).topLeft();
    // On a screen smaller than the window, the title band stays on it with
    // close and minimise at its right end; what sticks out is at the left and
    // bottom, and the window can be dragged by its title to show it.
    const int right = available.right() + 1 - window.width();
    return {window.width() > available.width() ? right : centred.x(), std::max(centred.y(), available.top())};
}

QPoint BesidePlace(QRect owner, QSize window, QRect available)
{
    // Kept on the screen, its left or top edge first where it is too large.
    const auto onScreen = [&](QPoint place) {
        return QPoint(
            std::max(available.left(), std::min(place.x(), available.right() + 1 - window.width())),
            std::max(available.top(), std::min(place.y(), available.bottom() + 1 - window.height())));
    };
    const QPoint sides[] = {
        {owner.right() + 1, owner.top()},
        {owner.left() - window.width(), owner.top()},
        {owner.left(), owner.bottom() + 1},
        {owner.left(), owner.top() - window.height()},
    };
    for (const QPoint side : sides)
        if (!QRect(onScreen(side), window).intersects(owner))
            return onScreen(side);
    // Pushed onto the right part, the tax table and the explanations: the
    // fields and buttons are on the left.
    return onScreen(sides[0]);
}

void ShowBeside(QWidget* window, const QWidget* panel)
{
    const QWidget* main = panel->window();
    if (!window->isVisible())
        window->move(BesidePlace(main->frameGeometry(), window->frameGeometry().size(),
                                 main->screen()->availableGeometry()));
    window->show();
    window->raise();
    window->activateWindow();
}

QIcon ApplicationIcon()
{
    // A window is asked for 16 to 48 pixels; the installed hicolor icons serve
    // launchers, so the larger images are decoded only if somebody asks.
    return SkinIcon(QStringLiteral("icon"), {16, 24, 32, 48, 96, 128, 256}, 48);
}

TFrmMain::TFrmMain(TDesktop& desktop, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), FDesktop(desktop)
{
    // The desktop shows the title in the task bar, Alt+Tab and to screen
    // readers: the program's name, not the form's.
    setWindowTitle(TitleText());
    setWindowIcon(ApplicationIcon());
    setFixedSize(MainWindowSize);
    // The skin's own colours, whatever the desktop's theme: the button face
    // behind the window, though pictures cover it everywhere, and black text.
    setPalette(SkinPalette());
    setFont(FontA());
    BuildControls<TMainControls>(*this, this, MainTable());
    ApplyLook();
    ConnectHandlers();
    move(WindowPlace(size(), screen()->availableGeometry()));
    FormCreate(this);
}

// What the table cannot say: texts from the build's settings, the icon, and
// the part of the body picture that shows.
void TFrmMain::ApplyLook()
{
    LblTitle->setText(TitleText());
    LblCopy->setText(CopyText());
    LblHome->setText(HomeText());
    LblHome->adjustSize();  // sized to its text
    SetFillColour(Panel1, PanelWhite);

    // The window icon's own 16 x 16 image, decoded once for both; dense
    // screens get the title icon's own drawing at twice the pixels.
    Image3->SetPicture(TPicture(windowIcon().pixmap(QSize(16, 16), 1.0).toImage(),
                                [] { return SkinPicture(QStringLiteral("icon_16@2x.png")); }));

    // The body picture shows only as the margin around the white Panel1, and
    // its last 23 rows lie below the control: nothing else of it is decoded.
    const QRegion shown = UncoveredPart(Image1, Panel1);
    Image1->SetPicturePieces(SkinBasePieces(QStringLiteral("body.jpg"), shown),
                             SkinDoublePieces(QStringLiteral("body.jpg"), shown));
}

void TFrmMain::ConnectHandlers()
{
    connect(Image2, &TImage::OnMouseDown, this, &TFrmMain::Image2MouseDown);
    connect(LblTitle, &TLabel::OnMouseDown, this, &TFrmMain::Image2MouseDown);
    connect(BtnClose, &TPictureButton::clicked, this, [this] { BtnCloseClick(BtnClose); });
    connect(BtnMini, &TPictureButton::clicked, this, [this] { BtnMiniClick(BtnMini); });
    connect(BtnGZ, &TPictureButton::clicked, this, [this] { BtnGZClick(BtnGZ); });
    connect(BtnNian, &TPictureButton::clicked, this, [this] { BtnNianClick(BtnNian); });
    connect(BtnAnnual, &TPictureButton::clicked, this, [this] { BtnAnnualClick(BtnAnnual); });
    connect(LblHome, &TLinkButton::clicked, this, [this] { LblHomeClick(LblHome); });
    connect(LblCopy, &TLinkButton::clicked, this, [this] { LblCopyClick(LblCopy); });
}

void TFrmMain::FormCreate(QObject*)
{
    ShowSalaryPanel();
}

void TFrmMain::Image2MouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, QPoint)
{
    FDesktop.StartWindowMove(this);
}

void TFrmMain::BtnCloseClick(QObject*)
{
    close();
}

void TFrmMain::BtnMiniClick(QObject*)
{
    FDesktop.Minimise(this);
}

void TFrmMain::BtnGZClick(QObject*)
{
    ShowSalaryPanel();
}

void TFrmMain::BtnNianClick(QObject*)
{
    ShowBonusPanel();
}

void TFrmMain::BtnAnnualClick(QObject*)
{
    ShowAnnualPanel();
}

void TFrmMain::LblHomeClick(QObject*)
{
    OpenHomePage();
}

void TFrmMain::LblCopyClick(QObject*)
{
    OpenHomePage();
}

// A panel is created the first time it is chosen, with this window as its
// owner; afterwards choosing it only swaps the hosts, so it keeps its texts.
void TFrmMain::ShowSalaryPanel()
{
    ShowHost(panelGZ);
    if (FSalaryPanel == nullptr) {
        FSalaryPanel = new TFrmSalary(this, FDesktop);
        PutInHost(FSalaryPanel, panelGZ);
    }
}

void TFrmMain::ShowBonusPanel()
{
    ShowHost(panelNian);
    if (FBonusPanel == nullptr) {
        FBonusPanel = new TFrmBonus(this);
        PutInHost(FBonusPanel, panelNian);
    }
}

void TFrmMain::ShowAnnualPanel()
{
    ShowHost(panelAnnual);
    if (FAnnualPanel == nullptr) {
        FAnnualPanel = new TFrmAnnual(this, FDesktop, DesktopScheduleServices());
        PutInHost(FAnnualPanel, panelAnnual);
    }
}

void TFrmMain::ShowHost(QWidget* chosen)
{
    FillParent(chosen);
    chosen->show();
    for (QWidget* host : {panelGZ, panelNian, panelAnnual})
        if (host != chosen)
            host->hide();
}

void TFrmMain::OpenHomePage()
{
    OpenWebSite(FDesktop, this);
}

}  // namespace quorvane
