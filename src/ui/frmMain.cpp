/*
 * Builds the main window: a banner, a question box with its first text and length limit, a
 * clickable picture of a drawn tree sign, a prompt, and the offers. Form_Load sets the picture. A
 * click on it checks the question, draws a reading and fills the reading window, then unloads this
 * window and shows the reading once the switch ends. CoBrand_Randomize brings one of the two offer
 * labels to the front by a random draw.
 */
#include "ui/frmMain.h"

#include "ui/Colours.h"
#include "ui/Controls.h"
#include "ui/ExitScreen.h"
#include "ui/Fonts.h"
#include "ui/ImageList.h"
#include "ui/Menus.h"
#include "ui/MessageBox.h"
#include "ui/ProgramIcon.h"
#include "ui/SharedParts.h"
#include "ui/TextBox.h"
#include "ui/Twips.h"
#include "ui/WindowOrder.h"
#include "ui/frmDisplay.h"

#include "app/Question.h"
#include "oracle/OghamOracle.h"
#include "oracle/Random.h"
#include "web/Help.h"

#include "ProgramIdentity.h"

#include <QMenuBar>
#include <QPlainTextEdit>

#include <cmath>

frmMain::frmMain()
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(ProgramIdentity::kTitle);
    setFont(Fonts::verdana(8.25));

    auto* bar = new QMenuBar(this);
    buildMenus(bar);
    // 7440 by 5295 twips gives a client area of 496 by 353 pixels under the menu bar.
    setClientArea(7440, 5295, Colours::kBrown, bar);
    QWidget* area = client();

    auto* frame2 =
        new Panel(area, QStringLiteral("Frame2"), Twips::rect(0, 0, 7455, 615), Colours::kPaleCyan);
    SharedParts::addBanner(frame2, Twips::rect(120, 120, 7200, 465), 9);

    auto* fraName =
        new Panel(area, QStringLiteral("fraName"), Twips::rect(0, 600, 7455, 3885), Colours::kBrown);

    txtQuestion_ = new QuestionBox(fraName, QStringLiteral("txtQuestion"), Twips::rect(360, 240, 6735, 855));
    txtQuestion_->setPlainText(kInitialQuestion);
    txtQuestion_->setMaxLength(kQuestionMaxLength);
    txtQuestion_->setAccessibleName(QStringLiteral("Your question"));

    picMainImage_ =
        new PictureBox(fraName, QStringLiteral("picMainImage"), Twips::rect(2640, 1200, 1905, 1965));
    picMainImage_->setFocusable(true);
    picMainImage_->setClickable(true);
    picMainImage_->setCursor(HandPointer::colour());
    picMainImage_->setAccessibleName(QStringLiteral("Click to consult the oracle"));
    connect(picMainImage_, &PictureBox::clicked, this, &frmMain::picMainImage_Click);

    QLabel* label4 = Controls::label(fraName, QStringLiteral("Label4"), Twips::rect(480, 3360, 6585, 210),
                                     QStringLiteral("Click on the above image to get your Druvelle Reading"),
                                     Fonts::verdana(9, true, true), QColor(128, 255, 255));
    label4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto* frame5 =
        new Panel(area, QStringLiteral("Frame5"), Twips::rect(0, 4440, 7455, 855), Colours::kPaleCyan);
    imgTree_ = new ImageList(frame5, QStringLiteral("IMGTree"));

    const SharedParts::Offers offers =
        SharedParts::addOffers(frame5, Twips::rect(120, 160, 7185, 615), Qt::AlignHCenter);
    lblFullBrand_ = offers.fullBrand;
    lblCobrand_ = offers.coBrand;

    // Tab runs from the picture to the question, and the picture has the focus first.
    setTabOrder(picMainImage_, txtQuestion_);
    picMainImage_->setFocus();
}

void frmMain::buildMenus(QMenuBar* bar)
{
    QMenu* file = Menus::menu(bar, QStringLiteral("nuFile"), QStringLiteral("&File"));
    connect(Menus::entry(file, QStringLiteral("mnuExit"), QStringLiteral("E&xit")), &QAction::triggered, this,
            [this] { unload(); });

    SharedParts::addHelpMenuAndOffers(bar, {QStringLiteral("mnuFileSep1"), QStringLiteral("mnuFileSep2"),
                                            QStringLiteral("&Check for Software Update")});
}

void frmMain::Form_Load()
{
    // Each load shows the ImageList picture for the tree number that DrawTreeNumber returns.
    picMainImage_->setPicture(imgTree_->picture(modOghamOracle::DrawTreeNumber()));
}

void frmMain::Form_Unload()
{
    ShowExitScreen();
}

void frmMain::CoBrand_Randomize()
{
    // Nearest integer with halves going to the even one.
    intCoBrandRandomNumber = static_cast<short>(std::nearbyint(ProgramRandom::next() * 6.0 + 1.0));
    // Example: a draw of 0.25 gives 2.5, which rounds to 2, so the full-brand label is raised. A
    // draw of 0.75 gives 5.5, which rounds to 6, with the same result. A value outside 1 to 6
    // leaves the order as it was.
    switch (intCoBrandRandomNumber) {
    case 1:
    case 3:
    case 5:
        // raise() brings the label in front of its sibling widgets.
        lblCobrand_->raise();
        break;
    case 2:
    case 4:
    case 6:
        lblFullBrand_->raise();
        break;
    default:
        break;
    }
}

bool frmMain::CheckQuestion()
{
    if (Question::isAsked(txtQuestion_->toPlainText()))
        return true;
    // On refusal the message is shown, the focus returns to the box and false is returned, so no
    // reading is drawn.
    MessageBox::show(QStringLiteral("Plese Enter Your Question"), MessageBox::Icon::Information);
    txtQuestion_->setFocus();
    return false;
}

void frmMain::picMainImage_Click()
{
    // A second click or key of a double click arrives after this window was
    // replaced by the reading: it is not a new consultation.
    if (loaded() != this)
        return;
    if (!CheckQuestion())
        return;
    // The switch lasts to the end of the function. The exit screen that unload brings up is hidden
    // again before the switch ends, and that end is when the queued reading window shows.
    const WindowOrder::Switch switching;
    // The reading is drawn and written into the reading window before this window unloads, so the
    // reading window is full before it ever shows.
    modOghamOracle::DrawReading();
    modOghamOracle::FillReadingWindow(frmDisplay::instance());
    unload();
    frmDisplay::instance().showInTurn();
    HideExitScreen();
}
