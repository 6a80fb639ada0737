// SPDX-License-Identifier: GPL-3.0-or-later
#include "UFrmMain.h"

#include "QuorvaneSettings.h"
#include "UAccessibleTexts.h"
#include "UDesktop.h"
#include "UFonts.h"
#include "UFrmSalary.h"
#include "UFrmBonus.h"
#include "UKeyBindings.h"
#include "ULabel.h"
#include "ULinkButton.h"
#include "UImage.h"
#include "UPictureButton.h"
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

// ---- The window's look: its fonts, colours and texts. ------------------------
QFont FontA()
{
    return LayoutFont(QStringLiteral("MS Sans Serif"), 11, false);
}  // the window
QFont FontB()
{
    return LayoutFont(QStringLiteral("MS Sans Serif"), 11, true);
}  // LblTitle
QFont FontC()
{
    return LayoutFont(QStringLiteral("MS Sans Serif"), 13, false);
}  // LblCopy
QFont FontD()
{
    return LayoutFont(QStringLiteral("宋体"), 16, false);
}  // LblHome

const QColor TitleColour = layout::White;
const QColor CopyColour = layout::White;
const QColor HomeColour = layout::Red;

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

template <class TControl>
TControl* NewControl(QWidget* parent, const char* name)
{
    auto* control = new TControl(parent);
    control->setObjectName(QLatin1String(name));
    return control;
}

void SetTextColour(QWidget* control, const QColor& colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    control->setPalette(palette);
}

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

void ShowHost(QWidget* chosen, QWidget* other)
{
    FillParent(chosen);
    chosen->show();
    other->hide();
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

QIcon ApplicationIcon()
{
    // A window is asked for 16 to 48 pixels; the installed hicolor icons serve
    // launchers, so the larger images are decoded only if somebody asks.
    return SkinIcon(QStringLiteral("icon"), {16, 24, 32, 48, 96, 128, 256}, 48);
}

TFrmMain::TFrmMain(TDesktop& desktop, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), ImgListTop(SkinImageList(TopButtonList)),
      FDesktop(desktop)
{
    setObjectName(QStringLiteral("FrmMain"));
    // The desktop shows the title in the task bar, Alt+Tab and to screen
    // readers: the program's name, not the form's.
    setWindowTitle(TitleText());
    setWindowIcon(ApplicationIcon());
    setFixedSize(MainWindowSize);
    CreateControls();
    ApplyLook();
    PlaceControls();
    ConnectHandlers();
    // Every button and link on a key, shown in its hint (BtnClose "关闭 (Ctrl+Q)").
    BindKeys(this);
    move(WindowPlace(size(), screen()->availableGeometry()));
    FormCreate(this);
}

// Siblings paint in the order they are created, each over the ones before,
// and Panel1 comes last so that it lies above every picture and label.
void TFrmMain::CreateControls()
{
    Image2 = NewControl<TImage>(this, "Image2");
    Image4 = NewControl<TImage>(this, "Image4");
    Image1 = NewControl<TImage>(this, "Image1");
    BtnClose = NewControl<TPictureButton>(this, "BtnClose");
    BtnMini = NewControl<TPictureButton>(this, "BtnMini");
    LblTitle = NewControl<TLabel>(this, "LblTitle");
    BtnGZ = NewControl<TPictureButton>(this, "BtnGZ");
    LblCopy = NewControl<TLinkButton>(this, "LblCopy");
    Image3 = NewControl<TImage>(this, "Image3");
    BtnNian = NewControl<TPictureButton>(this, "BtnNian");
    LblHome = NewControl<TLinkButton>(this, "LblHome");
    Panel1 = NewControl<QWidget>(this, "Panel1");
    panelGZ = NewControl<QWidget>(Panel1, "panelGZ");
    panelNian = NewControl<QWidget>(Panel1, "panelNian");
}

void TFrmMain::ApplyLook()
{
    // The skin's own colours, whatever the desktop's theme: the button face
    // behind the window, though pictures cover it everywhere, and black text.
    setPalette(SkinPalette());
    setFont(FontA());

    LblTitle->setFont(FontB());
    SetTextColour(LblTitle, TitleColour);
    LblTitle->setText(TitleText());

    LblCopy->setFont(FontC());
    SetTextColour(LblCopy, CopyColour);
    LblCopy->setText(CopyText());

    LblHome->setFont(FontD());
    SetTextColour(LblHome, HomeColour);
    LblHome->setText(HomeText());

    SetFillColour(Panel1, PanelWhite);

    Image2->SetPicture(SkinPictureLooks(QStringLiteral("title.jpg")));
    Image4->SetPicture(SkinPictureLooks(QStringLiteral("bottom.jpg")));
    BtnClose->SetPicture(SkinPictureLooks(QStringLiteral("close.jpg")));
    BtnMini->SetPicture(SkinPictureLooks(QStringLiteral("mini.jpg")));
    BtnClose->SetLooks(ImgListTop, CloseNormalLook, -1, CloseHoverLook);
    BtnMini->SetLooks(ImgListTop, MiniNormalLook, -1, MiniHoverLook);
    BtnGZ->SetPicture(SkinPictureLooks(QStringLiteral("salary.jpg")));
    BtnNian->SetPicture(SkinPictureLooks(QStringLiteral("bonus.jpg")));
    // The window icon's own 16 x 16 image, decoded once for both; dense
    // screens get the title icon's own drawing at twice the pixels.
    Image3->SetPicture(TPicture(windowIcon().pixmap(QSize(16, 16), 1.0).toImage(),
                                [] { return SkinPicture(QStringLiteral("icon_16@2x.png")); }));

    ApplyAccessibleTexts(this, MainWindowAccessibleTexts());
}

void TFrmMain::PlaceControls()
{
    // Image2 and Image4 are docked to the top and bottom edges at full width,
    // and Image1 fills the band between them.
    Image2->SetStretch(true);
    Image2->SetCenter(true);
    Image2->SetAutoSize(true);
    Image2->move(0, 0);
    Image4->setGeometry(0, height() - 23, width(), 23);
    Image1->setGeometry(0, Image2->height(), width(), Image4->y() - Image2->height());
    // Image1's picture is 23 rows taller than the control: drawn unscaled
    // from the top-left corner, its own copy of the bottom bar stays hidden.

    // The buttons take their pictures' sizes.
    BtnClose->move(903, 0);
    BtnMini->move(873, 0);
    BtnGZ->move(4, 26);
    BtnNian->move(103, 26);

    Image3->SetStretch(true);  // the 16 x 16 icon drawn at 18 x 18
    Image3->setGeometry(3, 3, 18, 18);

    LblTitle->setGeometry(22, 5, 283, 13);
    LblCopy->setGeometry(680, 565, 242, 13);
    LblHome->move(328, 86);
    LblHome->resize(LblHome->sizeHint());  // sized to its text

    Panel1->setGeometry(8, 124, 913, 425);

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
    ShowHost(panelGZ, panelNian);
    if (FSalaryPanel == nullptr) {
        FSalaryPanel = new TFrmSalary(this, FDesktop);
        PutInHost(FSalaryPanel, panelGZ);
    }
}

void TFrmMain::ShowBonusPanel()
{
    ShowHost(panelNian, panelGZ);
    if (FBonusPanel == nullptr) {
        FBonusPanel = new TFrmBonus(this);
        PutInHost(FBonusPanel, panelNian);
    }
}

void TFrmMain::OpenHomePage()
{
    OpenWebSite(FDesktop, this);
}

}  // namespace quorvane
