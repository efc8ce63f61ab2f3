/*
 * Builds and runs the closing window, which shows a support message, a tick box that opens the
 * home page, an Exit button that ends the program, a refer-a-friend form and a panel pointing to
 * the maker's other programs. ShowExitScreen and HideExitScreen are the outside entry points. The
 * constructor lays every control out in twips and chains the tab order, Form_Load picks the
 * support message at random, and Form_Unload ends the program. An event filter on the five form
 * boxes swaps placeholders in and out as the focus moves and drops blanks typed into the two
 * e-mail boxes, while checkEmailEdit rolls pasted blanks back to the text kept in accepted_.
 * SubmitReferral trims and stores the entries, then either shows the first problem or opens the
 * referral address.
 */
#include "ui/frmNagScreen2.h"

#include "ui/Colours.h"
#include "ui/Controls.h"
#include "ui/ExitScreen.h"
#include "ui/Fonts.h"
#include "ui/MakerTexts.h"
#include "ui/MessageBox.h"
#include "ui/ProgramIcon.h"
#include "ui/ScreenReaders.h"
#include "ui/TextBox.h"
#include "ui/Twips.h"
#include "ui/WindowOrder.h"

#include "app/EndProgram.h"
#include "app/Referral.h"
#include "oracle/Random.h"
#include "web/Help.h"

#include "ProgramIdentity.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QShowEvent>

namespace {

const QColor kNavy(0, 0, 128);

// The accessible name is the box's starting text, which every caller passes as that box's
// placeholder.
QLineEdit* lineBox(QWidget* parent, const QString& name, const QRect& geometry, const QString& text)
{
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->setFont(Fonts::dialog());
    box->setAccessibleName(text);
    return box;
}

// The recommendation's run of blanks is where its second paragraph starts.
QString withParagraphBreak(const QString& text)
{
    // Static, so the pattern is compiled once. Every run of two or more spaces becomes one
    // newline, and single spaces stay, so "Try it.  Also" is shown as "Try it." and "Also" on two
    // lines.
    static const QRegularExpression blankRun(QStringLiteral(" {2,}"));
    QString shown = text;
    return shown.replace(blankRun, QStringLiteral("\n"));
}

} // namespace

void ShowExitScreen()
{
    // Once modHelp reports that the program is ending, the window is not fetched at all.
    if (modHelp::isEnding())
        return;
    frmNagScreen2& screen = frmNagScreen2::instance();
    // The instance is fetched either way, but it is shown in turn only when no window switch is
    // under way.
    if (!WindowOrder::isSwitching())
        screen.showInTurn();
}

void HideExitScreen()
{
    // loaded() gives null when there is no window to hide, so hiding never creates one.
    if (frmNagScreen2* screen = frmNagScreen2::loaded())
        screen->hide();
}

frmNagScreen2::frmNagScreen2() : FormOf<frmNagScreen2>(fixedWindowFlags() | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmNagScreen2"));
    setWindowTitle(ProgramIdentity::kTitle);
    setClientArea(11115, 4725, Qt::white);
    QWidget* area = client();

    auto* picture1 = new PictureBox(area, QStringLiteral("Picture1"), Twips::rect(360, 120, 540, 540), false);
    picture1->setPicture(ProgramIcon::picture());
    picture1->setFocusable(true);
    picture1->setAccessibleName(QStringLiteral("Druvelle"));
    picture1->setAccessibleDescription(QStringLiteral("The program's icon. Activating it does nothing."));

    // The default text colour, as on the white the window is designed with.
    QLabel* label1 = Controls::label(area, QStringLiteral("Label1"), Twips::rect(1080, 240, 4920, 435),
                                     ProgramIdentity::kTitle, Fonts::msSansSerif(18), Colours::kDarkText);
    label1->adjustSize();

    label2_ = Controls::label(area, QStringLiteral("Label2"), Twips::rect(120, 840, 6975, 1095),
                              MakerTexts::supportMessage(1), Fonts::verdana(9.75, true), Colours::kDarkText);
    label2_->setWordWrap(true);
    label2_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    check1_ = new QCheckBox(MakerTexts::visitSiteNow(), area);
    check1_->setObjectName(QStringLiteral("Check1"));
    check1_->setGeometry(Twips::rect(30, 2040, 7185, 555));
    check1_->setFont(Fonts::verdana(14.25));
    check1_->setCursor(HandPointer::colour());
    Controls::setTextColour(check1_, QColor(0, 0, 192));
    connect(check1_, &QCheckBox::clicked, this, &frmNagScreen2::Check1_Click);

    cmdClose_ = new QPushButton(QStringLiteral("E&xit"), area);
    cmdClose_->setObjectName(QStringLiteral("cmdClose"));
    cmdClose_->setGeometry(Twips::rect(6000, 2760, 1245, 375));
    cmdClose_->setFont(Fonts::dialog());
    cmdClose_->setAutoDefault(true);
    // Exit ends the program directly rather than just closing this window.
    connect(cmdClose_, &QPushButton::clicked, this, [] { modHelp::EndProgram(); });

    auto* frame2 = new Panel(area, QStringLiteral("Frame2"), Twips::rect(120, 3240, 7065, 1455), kNavy);
    frame2->setCaption(QStringLiteral("Refer A Friend"), Fonts::verdana(9.75, true), Qt::white);
    using namespace modTellAFriend;
    txtName_ =
        lineBox(frame2, QStringLiteral("txtName"), Twips::rect(85, 360, 3375, 285), Placeholder::kName);
    txtEmail_ =
        lineBox(frame2, QStringLiteral("txtEmail"), Twips::rect(3600, 360, 3375, 285), Placeholder::kEmail);
    txtFriendName_ = lineBox(frame2, QStringLiteral("txtFriendName"), Twips::rect(85, 720, 3375, 285),
                             Placeholder::kFriendName);
    txtFriendEmail_ = lineBox(frame2, QStringLiteral("txtFriendEmail"), Twips::rect(3600, 720, 3375, 285),
                              Placeholder::kFriendEmail);
    auto* cmdSubmit = new QPushButton(QStringLiteral("Refer A Friend &Now"), frame2);
    cmdSubmit->setObjectName(QStringLiteral("cmdSubmit"));
    cmdSubmit->setGeometry(Twips::rect(1920, 1080, 3375, 285));
    cmdSubmit->setFont(Fonts::verdana(8.25, true));
    cmdSubmit->setAutoDefault(true);
    connect(cmdSubmit, &QPushButton::clicked, this, &frmNagScreen2::SubmitReferral);
    // Lies below the frame's lower edge, so it is never seen.
    txtMessage_ = new TextBox(frame2, QStringLiteral("txtMessage"), Twips::rect(4800, 3600, 1815, 495));
    txtMessage_->setFont(Fonts::dialog());
    txtMessage_->setPlainText(Placeholder::kMessage + QStringLiteral("\r\n"));
    txtMessage_->setAccessibleName(Placeholder::kMessage);

    using namespace modTellAFriend::MaxLength;
    txtName_->setMaxLength(kName);
    txtFriendName_->setMaxLength(kName);
    txtEmail_->setMaxLength(kEmail);
    txtFriendEmail_->setMaxLength(kEmail);
    txtMessage_->setMaxLength(kMessage);
    // Each e-mail box starts with its placeholder as its accepted text, so a paste refused before
    // any typing puts the placeholder back.
    for (QLineEdit* box : {txtEmail_, txtFriendEmail_}) {
        accepted_[box] = box->text();
        connect(box, &QLineEdit::textEdited, this,
                [this, box](const QString& text) { checkEmailEdit(box, text); });
    }

    // Only these five boxes are filtered, and placeholderOf, textOf and setTextOf rely on being
    // given one of them.
    for (QWidget* box : {static_cast<QWidget*>(txtName_), static_cast<QWidget*>(txtEmail_),
                         static_cast<QWidget*>(txtFriendName_), static_cast<QWidget*>(txtFriendEmail_),
                         static_cast<QWidget*>(txtMessage_)})
        box->installEventFilter(this);

    auto* frame6 = new Panel(area, QStringLiteral("Frame6"), Twips::rect(7320, 120, 3735, 4575), kNavy);
    frame6->setCaption(MakerTexts::downloadOurPrograms(), Fonts::verdana(9.75, true), Qt::white);
    QLabel* label3 =
        Controls::label(frame6, QStringLiteral("Label3"), Twips::rect(120, 360, 3495, 3855),
                        withParagraphBreak(MakerTexts::otherPrograms()), Fonts::verdana(9), Qt::white);
    label3->setWordWrap(true);
    label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ClickLabel* goToHome =
        Controls::clickLabel(frame6, QStringLiteral("lblGoToHome"), Twips::rect(75, 4250, 3585, 210),
                             MakerTexts::visitOurPrograms(), Fonts::verdana(9, true, true),
                             QColor(255, 255, 0), HandPointer::colour());
    goToHome->adjustSize();
    connect(goToHome, &ClickLabel::clicked, this, [] { modHelp::OpenProgramsPage(); });

    // Each pass links one widget to the next. With nine widgets that makes eight links, from Exit
    // through to the hidden message box.
    const QList<QWidget*> focusOrder{cmdClose_, check1_,         picture1,       txtName_,   cmdSubmit,
                                     txtEmail_, txtFriendEmail_, txtFriendName_, txtMessage_};
    for (qsizetype i = 1; i < focusOrder.size(); ++i)
        setTabOrder(focusOrder[i - 1], focusOrder[i]);
    cmdClose_->setFocus();
}

void frmNagScreen2::showEvent(QShowEvent* event)
{
    FormOf<frmNagScreen2>::showEvent(event);
    // Each showing starts on Exit, so Enter ends the program and a stray
    // Space cannot tick the box that opens the browser.
    if (!event->spontaneous())
        cmdClose_->setFocus();
}

void frmNagScreen2::Form_Load()
{
    ProgramRandom::seedFromClock();
    // The random draw is scaled by the message count and truncated. With a count of 4, a draw of
    // 0.6 gives 2.4, so message 2 is shown.
    supportMessage_ = static_cast<int>(ProgramRandom::next() * MakerTexts::kSupportMessageCount);
    label2_->setText(MakerTexts::supportMessage(supportMessage_));
}

void frmNagScreen2::Form_Unload()
{
    modHelp::EndProgram();
}

void frmNagScreen2::Check1_Click(bool ticked)
{
    if (!ticked)
        return;
    // The box is unticked at once, so it never stays ticked, and every tick opens the home page
    // again.
    check1_->setChecked(false);
    modHelp::OpenHomePage();
}

QString frmNagScreen2::placeholderOf(const QObject* box) const
{
    using namespace modTellAFriend;
    if (box == txtName_)
        return Placeholder::kName;
    if (box == txtEmail_)
        return Placeholder::kEmail;
    if (box == txtFriendName_)
        return Placeholder::kFriendName;
    if (box == txtFriendEmail_)
        return Placeholder::kFriendEmail;
    // Any box that is none of the four line boxes gets the message placeholder.
    return Placeholder::kMessage;
}

QString frmNagScreen2::textOf(const QObject* box) const
{
    if (box == txtMessage_)
        return txtMessage_->text();
    // Any box other than the message box is taken to be a QLineEdit.
    return static_cast<const QLineEdit*>(box)->text();
}

void frmNagScreen2::setTextOf(QObject* box, const QString& text)
{
    if (box == txtMessage_) {
        txtMessage_->setPlainText(text);
        return;
    }
    auto* line = static_cast<QLineEdit*>(box);
    line->setText(text);
    // QLineEdit::setText does not emit textEdited, so checkEmailEdit never sees these changes.
    // Updating accepted_ here keeps the rollback text in step when a placeholder is put in or
    // taken out.
    if (accepted_.contains(line))
        accepted_[line] = text;
}

void frmNagScreen2::refuseBlank(QWidget* box)
{
    MessageBox::show(QStringLiteral("Email Address Cannot Contain Space"), MessageBox::Icon::Critical);
    box->setFocus();
}

void frmNagScreen2::checkEmailEdit(QLineEdit* box, const QString& text)
{
    // Typed blanks never get here (the key is dropped); a paste, a drop or
    // an input method brings them in whole: refuse the edit the same way.
    if (!text.contains(u' ')) {
        accepted_[box] = text;
        return;
    }
    const QString before = accepted_.value(box);
    // The cursor goes back to where the refused text went in.
    qsizetype start = 0;
    // The common prefix marks where the refused text went in. With "ab@c" before and "ab x@c"
    // after, the loop stops at 2.
    while (start < before.size() && start < text.size() && before.at(start) == text.at(start))
        ++start;
    // setText emits no textEdited, so restoring the old text does not call this method again.
    box->setText(before);
    box->setCursorPosition(static_cast<int>(start));
    refuseBlank(box);
}

bool frmNagScreen2::eventFilter(QObject* watched, QEvent* event)
{
    using modTellAFriend::trimBlanks;
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // Only moves between this window's controls count, not a message box
        // or another window taking the focus for a while.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        // The trimmed text is compared, so a box holding only blanks counts as empty when the
        // focus leaves it and gets its placeholder back.
        const QString text = trimBlanks(textOf(watched));
        // A typed text that equals the placeholder is also cleared on the next focus-in, just as
        // the placeholder itself is.
        if (event->type() == QEvent::FocusIn && text == placeholderOf(watched)) {
            // Qt tells screen readers of the new focus only after this
            // handler. A screen reader that hears of the emptied text first
            // takes the box as focused without a word, and never names it:
            // the emptying, which the user sees, is left unsaid.
            const ScreenReaderSilence silence(watched);
            setTextOf(watched, QString());
        } else if (event->type() == QEvent::FocusOut && text.isEmpty())
            setTextOf(watched, placeholderOf(watched));
        break;
    }
    case QEvent::KeyPress:
        if ((watched == txtEmail_ || watched == txtFriendEmail_) &&
            static_cast<QKeyEvent*>(event)->text() == QStringLiteral(" ")) {
            refuseBlank(static_cast<QWidget*>(watched));
            return true;
        }
        break;
    default:
        break;
    }
    // Every event not swallowed above, including the handled focus events, still goes on to the
    // base filter.
    return FormOf<frmNagScreen2>::eventFilter(watched, event);
}

void frmNagScreen2::SubmitReferral()
{
    using namespace modTellAFriend;
    Referral& stored = storedReferral();
    // The shared stored referral is overwritten on every submit, even when a problem then stops
    // the submit.
    stored = trimmed(Referral{txtName_->text(), txtEmail_->text(), txtMessage_->text(),
                              txtFriendName_->text(), txtFriendEmail_->text()});
    // An empty problem text means the entries are accepted.
    const QString problem = firstProblem(stored);
    if (!problem.isEmpty()) {
        MessageBox::show(problem, MessageBox::Icon::Critical);
        return;
    }
    // The browser is handed the address built from the stored, trimmed entries, and nothing waits
    // for it.
    modHelp::OpenWebAddress(referralAddress(stored));
}
