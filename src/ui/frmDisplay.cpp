/*
 * Builds the reading window: a banner, three brown panels and a bottom strip with the offers and
 * the Back button. Each panel holds a tree name, a picture, nine value labels under their
 * headings, and a read-only characteristics box. kFieldRows gives each catalogue field its row
 * height, its three heading names and a ReadingPanel member pointer. One loop builds every row
 * from it, and setField finds its label through it. The ReadingView setters fill a panel chosen by
 * PanelIndex. An event filter empties the clipboard after mouse use in the boxes and opens the
 * co-brand page from the Present's Label19. Back switches to the main window and starts the
 * warm-up.
 */
#include "ui/frmDisplay.h"

#include "ui/ClipboardGuard.h"
#include "ui/Colours.h"
#include "ui/Controls.h"
#include "ui/ExitScreen.h"
#include "ui/Fonts.h"
#include "ui/ImageList.h"
#include "ui/Menus.h"
#include "ui/ProgramIcon.h"
#include "ui/SharedParts.h"
#include "ui/TextBox.h"
#include "ui/Twips.h"
#include "ui/Warmup.h"
#include "ui/WindowOrder.h"
#include "ui/frmMain.h"

#include "web/Help.h"

#include "ProgramIdentity.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTextLayout>

namespace {

const QColor kCaptionYellow(255, 255, 128);
const QColor kValueCream(255, 255, 192);

// value points at the ReadingPanel member that receives the row's label, so the same row serves
// all three panels.
struct FieldRow {
    CatalogueField field;
    int topTwips;
    std::array<const char*, 3> headings; // The Past, The Present, The Future
    QLabel* ReadingPanel::*value;
};

// The rows of the nine fields, in the order of kCatalogueFields, which
// gives their headings' texts and value labels' names.
// clang-format off
constexpr std::array<FieldRow, 9> kFieldRows{{
    {CatalogueField::Keywords,      2880, {"Label4",  "Label21", "Label31"}, &ReadingPanel::keywords},
    {CatalogueField::RulingPlanet,  3210, {"Label5",  "Label20", "Label30"}, &ReadingPanel::rulingPlanet},
    {CatalogueField::RulingAnimal,  3540, {"Label6",  "Label19", "Label29"}, &ReadingPanel::rulingAnimal},
    {CatalogueField::OghamTerm,     3870, {"Label7",  "Label18", "Label28"}, &ReadingPanel::oghamTerm},
    {CatalogueField::LuckyColor,    4200, {"Label8",  "Label17", "Label27"}, &ReadingPanel::luckyColor},
    {CatalogueField::LuckyMonth,    4530, {"Label9",  "Label16", "Label26"}, &ReadingPanel::luckyMonth},
    {CatalogueField::LuckyLetter,   4860, {"Label10", "Label15", "Label25"}, &ReadingPanel::luckyLetter},
    {CatalogueField::LuckyGemstone, 5190, {"Label11", "Label3",  "Label24"}, &ReadingPanel::luckyGemstone},
    {CatalogueField::LuckyFlower,   5520, {"Label12", "Label2",  "Label23"}, &ReadingPanel::luckyFlower},
}};
// clang-format on
static_assert([] {
    // Checked at build time: row i and kCatalogueFields[i] name the same field. Reordering one
    // table without the other stops the build.
    for (std::size_t i = 0; i < kFieldRows.size(); ++i)
        if (kFieldRows[i].field != kCatalogueFields[i].field)
            return false;
    return true;
}());

// The characteristics heading, over the text box.
constexpr int kCharacteristicsTopTwips = 5760;
// Indexed by PanelIndex, like each row's headings and kSuffix.
constexpr std::array<const char*, 3> kCharacteristicsHeadings{"Label13", "Label1", "Label22"};

const FieldRow& rowOf(CatalogueField field)
{
    // Indexes by the field's numeric value, so the rows must stand in the order of those values.
    return kFieldRows[static_cast<std::size_t>(field)];
}

// Appended to the object names of a panel's controls, indexed by PanelIndex.
const std::array<const char*, 3> kSuffix{"One", "Two", "Three"};

} // namespace

void ReadingPanel::setValue(QLabel* label, const QString& value)
{
    label->setText(value);
    Controls::fitWidthToText(label);
}

void ReadingPanel::setTreeName(const QString& name) const
{
    setValue(treeName, name);
    // Example: the Past's centre of 2032 twips is 135 pixels. A name 80 pixels wide is then placed
    // at x 95.
    treeName->move(Twips::px(treeNameCentreTwips) - treeName->width() / 2, treeName->y());
}

frmDisplay::frmDisplay()
{
    setObjectName(QStringLiteral("frmDisplay"));
    setWindowTitle(ProgramIdentity::kTitle);
    setFont(Fonts::verdana(8.25));

    auto* bar = new QMenuBar(this);
    buildMenus(bar);
    // 13350 by 8190 twips gives a client area of 890 by 546 pixels under the menu bar.
    setClientArea(13350, 8190, Colours::kPaleCyan, bar);
    QWidget* area = client();

    // The panels sit at 592, 296 and 0 pixels and are 297 pixels wide each. Each one overlaps its
    // right-hand neighbour by one pixel.
    buildPanel(Present, QStringLiteral("Frame3"), 8880, QStringLiteral("The Present"));
    buildPanel(Future, QStringLiteral("Frame4"), 4440, QStringLiteral("The Future"));
    buildPanel(Past, QStringLiteral("Frame1"), 0, QStringLiteral("The Past"));

    auto* frame5 =
        new Panel(area, QStringLiteral("Frame5"), Twips::rect(0, 7560, 13335, 615), Colours::kPaleCyan);

    SharedParts::addBanner(area, Twips::rect(555, 0, 12240, 465), 9.75);

    cmdBack_ = new QPushButton(QStringLiteral("&Back"), frame5);
    cmdBack_->setObjectName(QStringLiteral("cmdBack"));
    cmdBack_->setGeometry(Twips::rect(11880, 160, 1215, 375));
    cmdBack_->setFont(Fonts::verdana(8.25, true));
    cmdBack_->setAutoDefault(true);
    Controls::setButtonFace(cmdBack_, Colours::kButtonGrey, Colours::kDarkText);
    connect(cmdBack_, &QPushButton::clicked, this, &frmDisplay::cmdBack_Click);

    // Nothing reorders them here: the co-brand offer stays in front.
    SharedParts::addOffers(frame5, Twips::rect(120, 120, 10545, 405), Qt::AlignLeft);

    // Tab runs from Back through the three pictures, then through the three boxes, in the order of
    // panels_.
    QWidget* previous = cmdBack_;
    for (const ReadingPanel& panel : panels_) {
        setTabOrder(previous, panel.picture);
        previous = panel.picture;
    }
    for (const ReadingPanel& panel : panels_) {
        setTabOrder(previous, panel.characteristics);
        previous = panel.characteristics;
    }
    cmdBack_->setFocus();
}

void frmDisplay::buildPanel(PanelIndex index, const QString& objectName, int leftTwips,
                            const QString& caption)
{
    // The top, 480 twips or 32 pixels, is just below the banner, which spans 0 to 465 twips.
    auto* frame = new Panel(client(), objectName, Twips::rect(leftTwips, 480, 4455, 7095), Colours::kBrown);
    frame->setCaption(caption, Fonts::verdana(12, true), kCaptionYellow);
    const QString suffix = QLatin1String(kSuffix[static_cast<std::size_t>(index)]);
    const bool future = index == Future;
    ReadingPanel& panel = panels_[static_cast<std::size_t>(index)];

    panel.caption = caption;
    // The Future's picture is placed 120 twips further right, at 1200 against 1080, and its name's
    // centre moves by the same 120: 2032 + 120 = 2152.
    panel.treeNameCentreTwips = future ? 2152 : 2032;
    // Created 0 wide; setTreeName later gives it its width and centre.
    panel.treeName =
        Controls::label(frame, QStringLiteral("lblTreeName") + suffix, Twips::rect(0, 360, 0, 240), QString(),
                        Fonts::verdana(9.75, true), Colours::kLightGreen);

    panel.picture = new PictureBox(frame, QStringLiteral("picImage") + suffix,
                                   Twips::rect(future ? 1200 : 1080, 720, 1905, 1965));
    panel.picture->setFocusable(true);

    const QColor headingColour = palette().color(QPalette::ButtonText);
    // The width follows the text, and the height is fixed to the font's size hint in place of the
    // designed 195 twips.
    const auto addHeading = [&](const char* name, int topTwips, const char* text) -> QLabel* {
        QLabel* heading =
            Controls::label(frame, QLatin1String(name), Twips::rect(120, topTwips, 0, 195),
                            QLatin1String(text), Fonts::verdana(8.25, true, true), headingColour);
        Controls::fitWidthToText(heading);
        heading->setFixedHeight(heading->sizeHint().height());
        return heading;
    };
    for (const FieldRow& row : kFieldRows) {
        // kCatalogueFields supplies the heading text and the value label's name; the row supplies
        // the height and the heading's object name for this panel.
        const CatalogueFieldName& field = kCatalogueFields[static_cast<std::size_t>(row.field)];
        QLabel* heading =
            addHeading(row.headings[static_cast<std::size_t>(index)], row.topTwips, field.heading);
        QLabel* value = Controls::label(frame, QLatin1String(field.valueLabel) + suffix,
                                        Twips::rect(1800, row.topTwips, 0, 195), QString(),
                                        Fonts::verdana(8.25, true), kValueCream);
        value->setAccessibleDescription(caption + QStringLiteral(", ") + QLatin1String(field.heading));
        // Screen readers read a value with the heading beside it.
        heading->setBuddy(value);
        // Stored through the row's member pointer, which is how setField finds it again.
        panel.*row.value = value;
    }
    addHeading(kCharacteristicsHeadings[static_cast<std::size_t>(index)], kCharacteristicsTopTwips,
               "Characteristics");

    panel.characteristics =
        new TextBox(frame, QStringLiteral("txtCharacteristics") + suffix, Twips::rect(120, 6000, 4215, 975));
    panel.characteristics->setReadOnly(true);
    // The user can select and copy with mouse or keyboard but cannot edit. Text set by code still
    // goes in.
    panel.characteristics->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    panel.characteristics->setAccessibleName(caption + QStringLiteral(": characteristics"));
    // The Future's box keeps the system's colours; the white boxes keep the
    // text colour they were designed with, whatever the theme.
    QPalette boxPalette = panel.characteristics->palette();
    const QPalette system = QApplication::palette();
    boxPalette.setColor(QPalette::Base, future ? system.color(QPalette::Base) : QColor(Qt::white));
    boxPalette.setColor(QPalette::Text, future ? system.color(QPalette::Text) : Colours::kDarkText);
    panel.characteristics->setPalette(boxPalette);

    // Whatever the mouse copies from a reading does not stay on the clipboard.
    panel.characteristics->viewport()->setMouseTracking(true);
    panel.characteristics->viewport()->installEventFilter(this);
    // Each fill of a box also empties the clipboard.
    connect(panel.characteristics, &QPlainTextEdit::textChanged, this, [] { ClipboardGuard::empty(); });

    if (index == Present) {
        // The Present's "Ruling Animal" heading leads to the co-brand offer.
        auto* label19 = frame->findChild<QLabel*>(QStringLiteral("Label19"));
        label19->installEventFilter(this);
    }
}

namespace {

// Draws a text wrapped at a width, as a label or a text box would, every
// line over the first: only the glyphs matter, not the picture.
void drawWrapped(QPainter& painter, const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    // Lines are made until the text runs out, each wrapped at the given width.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(width);
    layout.endLayout();
    layout.draw(&painter, QPointF(0, 0));
}

} // namespace

void frmDisplay::warmUpTexts(TreeNumber tree) const
{
    // All three panels use the same fonts and box widths, so the Past's panel stands for them.
    const ReadingPanel& panel = panels_[Past];
    const TreeSign sign = TreeCatalogue::sign(tree);

    const QPlainTextEdit* box = panel.characteristics;
    // The wrap width the box itself uses: the viewport's width less the document margin on both
    // sides.
    const int boxWidth = box->viewport()->width() - 2 * static_cast<int>(box->document()->documentMargin());
    // Only 32 pixels high: anything drawn lower is clipped, so the canvas stays small whatever the
    // text's length.
    QImage canvas(QSize(boxWidth, 32), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    drawWrapped(painter, TreeCatalogue::text(sign.TreeName), panel.treeName->font(), boxWidth);
    QStringList values;
    for (const CatalogueFieldName& field : kCatalogueFields)
        values.append(TreeCatalogue::field(sign, field.field));
    // All the field values go into one layout in the keywords label's font, which every value
    // label shares.
    drawWrapped(painter, values.join(u' '), panel.keywords->font(), boxWidth);
    drawWrapped(painter, TreeCatalogue::text(sign.Characteristics), box->font(), boxWidth);
}

void frmDisplay::setTreeName(PanelIndex panel, const QString& name)
{
    panels_[panel].setTreeName(name);
}

void frmDisplay::setField(PanelIndex panel, CatalogueField field, const QString& value)
{
    // The row's member pointer picks the label out of the chosen panel.
    ReadingPanel::setValue(panels_[panel].*rowOf(field).value, value);
}

void frmDisplay::setCharacteristics(PanelIndex panel, const QString& text)
{
    panels_[panel].characteristics->setPlainText(text);
}

void frmDisplay::setPicture(PanelIndex panel, TreeNumber tree)
{
    PictureBox* picture = panels_[panel].picture;
    picture->setPicture(ImageList::picture(tree));
    picture->setAccessibleName(TreeCatalogue::text(TreeCatalogue::sign(tree).TreeName).trimmed());
}

void frmDisplay::buildMenus(QMenuBar* bar)
{
    QMenu* file = Menus::menu(bar, QStringLiteral("mnuFile"), QStringLiteral("&File"));
    // The Back menu entry and the Back button share one handler.
    connect(Menus::entry(file, QStringLiteral("mnuBack"), QStringLiteral("Back")), &QAction::triggered, this,
            &frmDisplay::cmdBack_Click);
    connect(Menus::entry(file, QStringLiteral("mnuExit"), QStringLiteral("E&xit")), &QAction::triggered, this,
            [this] { unload(); });

    SharedParts::addHelpMenuAndOffers(bar, {QStringLiteral("mnuSep1"), QStringLiteral("mnuSep2"),
                                            QStringLiteral("Check for Software &Update")});
}

void frmDisplay::cmdBack_Click()
{
    {
        // The switch lasts to the end of this block. Unload shows the exit screen while a switch
        // is under way, and HideExitScreen takes it away again before the switch ends.
        const WindowOrder::Switch switching;
        // Loaded now, on the screen once this window has gone.
        frmMain::instance().showInTurn();
        unload();
        HideExitScreen();
    }
    // Runs after the block, once the switch has ended. afterFirstPaint does nothing for a window
    // without a native window handle.
    if (frmMain* main = frmMain::loaded())
        Warmup::afterFirstPaint(*main);
}

void frmDisplay::showEvent(QShowEvent* event)
{
    // Every window bears the same title: the description tells a screen
    // reader's user that a reading has come up, and which.
    QStringList signs;
    // Rebuilt at each show from the panels' current names, in the order of panels_. It reads, for
    // example, "A reading is shown. The Past: <name>. The Present: <name>. The Future: <name>."
    for (const ReadingPanel& panel : panels_)
        signs << panel.caption + QStringLiteral(": ") + panel.treeName->text();
    setAccessibleDescription(QStringLiteral("A reading is shown. ") + signs.join(QStringLiteral(". ")) +
                             QStringLiteral("."));
    FormOf<frmDisplay>::showEvent(event);
}

void frmDisplay::Form_Unload()
{
    ShowExitScreen();
}

bool frmDisplay::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                       type == QEvent::MouseMove || type == QEvent::MouseButtonDblClick;
    if (mouse) {
        // Label19 is told apart from the boxes' viewports by its object name. Only the release
        // opens the page, so one click opens it once.
        if (watched->objectName() == u"Label19") {
            if (type == QEvent::MouseButtonRelease)
                modHelp::OpenCoBrandPage();
        } else {
            // Every mouse event in a box empties the clipboard at once, including presses and
            // moves.
            ClipboardGuard::empty();
            // A release ends a selection made with the mouse, which the box
            // then offers as the mouse selection: emptied once it has.
            if (type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick)
                QMetaObject::invokeMethod(this, &ClipboardGuard::empty, Qt::QueuedConnection);
        }
    }
    // The base filter's answer is returned, so the label and the boxes still get their events.
    return Form::eventFilter(watched, event);
}
