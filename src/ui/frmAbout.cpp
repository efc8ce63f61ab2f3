/*
 * Builds the about dialog on a brown client area laid out in twips. It holds the program icon, the
 * bold title, a wrapped description, two clickable labels that open web pages through modHelp, a
 * rule, and an OK button that unloads the dialog. The dialog's own key handler turns Escape,
 * Return and Enter into a click on OK.
 */
#include "ui/frmAbout.h"

#include "ui/Colours.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/MakerTexts.h"
#include "ui/ProgramIcon.h"
#include "ui/Twips.h"

#include "web/Help.h"

#include "ProgramIdentity.h"

#include <QKeyEvent>
#include <QPushButton>

// Built once, on the first call, as a function-local static, and the same reference is returned
// after that. The maker's rights text follows the fixed sentences.
const QString& frmAbout::description()
{
    static const QString text =
        QStringLiteral(
            "Druvelle is an oracle based on the Celtic Alphabet. The Celtic tree signs are considered to "
            "be divine and used for fortune telling purposes. ") +
        MakerTexts::aboutRights();
    return text;
}

frmAbout::frmAbout()
    : FormOf<frmAbout>(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(ProgramIdentity::kTitle);
    // 6825 by 3870 twips is 455 by 258 pixels: each is divided by 15 and rounded.
    setClientArea(6825, 3870, Colours::kBrown);
    QWidget* area = client();

    auto* picture1 = new PictureBox(area, QStringLiteral("Picture1"), Twips::rect(120, 120, 480, 480), false);
    picture1->setPicture(ProgramIcon::picture());
    // The picture box takes the icon's device-independent size in place of the 32-pixel square it
    // was placed with.
    picture1->resize(picture1->picture().deviceIndependentSize().toSize());
    picture1->setAccessibleName(QStringLiteral("Druvelle"));

    QLabel* label2 = Controls::label(area, QStringLiteral("Label2"), Twips::rect(840, 240, 3285, 240),
                                     ProgramIdentity::kTitle, Fonts::verdana(9.75, true), Colours::kPaleCyan);
    // adjustSize fits the label to its text, so the designed width of 3285 twips only matters
    // before this call; the position stays.
    label2->adjustSize();

    QLabel* label1 = Controls::label(area, QStringLiteral("Label1"), Twips::rect(360, 960, 6375, 675),
                                     description(), Fonts::verdana(8.25), Colours::kPaleCyan);
    label1->setWordWrap(true);
    label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    ClickLabel* home =
        Controls::clickLabel(area, QStringLiteral("lblHomePage"), Twips::rect(2760, 1920, 4050, 195),
                             MakerTexts::aboutHomePageLink(), Fonts::verdana(8.25, false, true),
                             Colours::kLightGreen, HandPointer::colour());
    home->adjustSize();
    // The connection has the dialog as its context, so it ends when the dialog is destroyed.
    connect(home, &ClickLabel::clicked, this, [] { modHelp::OpenHomePage(); });

    QLabel* label3 = Controls::label(
        area, QStringLiteral("Label3"), Twips::rect(360, 2280, 6255, 615),
        QStringLiteral("Home Business Opportunity. Start your own Internet business and make money "
                       "online. Get this software fully branded for your website."),
        Fonts::verdana(8.25, true), Colours::kPaleCyan);
    label3->setWordWrap(true);
    label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    ClickLabel* cobrand =
        Controls::clickLabel(area, QStringLiteral("lblCobrand"), Twips::rect(4440, 2880, 2355, 195),
                             QStringLiteral("Click here for more details."),
                             Fonts::verdana(8.25, false, true), Colours::kLightGreen, HandPointer::colour());
    cobrand->adjustSize();
    connect(cobrand, &ClickLabel::clicked, this, [] { modHelp::OpenFullBrandPage(); });

    // The rule runs across the whole window just above the button.
    auto* line1 = new QWidget(area);
    line1->setObjectName(QStringLiteral("Line1"));
    const int ruleY = Twips::px(3240);
    // ruleY is 216 pixels. The corners (-4, 215) and (456, 216) give a rectangle 461 pixels wide
    // and 2 pixels high, since both corners are inside it. It runs past both edges of the
    // 455-pixel client area.
    line1->setGeometry(QRect(QPoint(Twips::px(-60), ruleY - 1), QPoint(Twips::px(6840), ruleY)));
    // The colour comes from the palette's Button role, so the rule follows the theme.
    Controls::setBackground(line1, palette().color(QPalette::Button));

    cmdOK_ = new QPushButton(QStringLiteral("OK"), area);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setGeometry(Twips::rect(5400, 3360, 1260, 345));
    cmdOK_->setFont(Fonts::dialog());
    cmdOK_->setDefault(true);
    cmdOK_->setAutoDefault(true);
    Controls::setButtonFace(cmdOK_, Colours::kButtonGrey, Colours::kDarkText);
    connect(cmdOK_, &QPushButton::clicked, this, [this] { unload(); });
    cmdOK_->setFocus();
}

void frmAbout::keyPressEvent(QKeyEvent* event)
{
    // OK is both the default and the cancel button.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // click() sends the key through the button's clicked connection, so a key and a mouse
        // click both unload the same way. The key goes no further.
        cmdOK_->click();
        return;
    default:
        FormOf<frmAbout>::keyPressEvent(event);
    }
}
