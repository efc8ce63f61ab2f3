#include "oracle/TreeCatalogue.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

QString q(std::string_view value)
{
    return QString::fromLatin1(value.data(), static_cast<qsizetype>(value.size()));
}

const QStringList kTreeWords{"Birch", "Rowan", "Ash",  "Alder", "Willow", "Hawthorn", "Oak",
                             "Holly", "Hazel", "Vine", "Ivy",   "Reed",   "Elder"};

} // namespace

class TestCatalogue : public QObject {
    Q_OBJECT
private slots:
    void shortValues_data();
    void shortValues();
    void characteristics_data();
    void characteristics();
    void storedPieces();
};

void TestCatalogue::shortValues_data()
{
    QTest::addColumn<int>("tree");
    QTest::addColumn<QStringList>("values");
    // clang-format off
    const QList<QStringList> rows{
        {"The Birch Tree", "Ambition, Ideals", "Sun", "The White Stag", "Beith", "White", "November", "'B'", "Rock Crystal", "Common Daisy"},
        {"The Rowan Tree", "Inspiration, Creativity", "Uranus", "The Dragon ", "Luis", "Red/Grey", "December", "'L'", "Peridot", "Snowdrop"},
        {"The Ash Tree ", "Wisdom, Energy", "Neptune", "The Adder", "Nion", "Green", "March", "'N", "Coral", "Wood Anemone,Buttercup"},
        {"The Alder Tree ", "Cunningness, Skill", "Mars", "The Fox", "Fern", "Crimson", "January", "'F,V'", "Ruby", "Broom"},
        {"The Willow Tree ", "Adapt, Adjustments", "Moon", "The Hare", "Saille", "Any bright color", "February", "'S'", "Moonstone", "Primrose"},
        {"The Hawthorn Tree ", "Patience, Wisdom", "Vulcan", "The Owl", "Uath", "Purple", "April/ May", "'H'", "Topaz", "Wood Sorrel"},
        {"The Oak Tree", "Simplicity, Wit", "Jupiter", "The Wren", "Duir", "Black and dark brown", "May", "'D'", "Diamond", "Coltsfoot"},
        {"The Holly Tree", "Strength, Purity", "Earth", "The Unicorn", "Tinn", "Dark grey", "June", "'T'", "Red Carnelian", "Vervain"},
        {"The Hazel Tree", "Inspiration", "Mercury", "The Salmon", "Coll", "Brown", "July", "'K,C'", "Amethyst", "Valerian"},
        {"The Vine", "Beauty, Grace", "Venus", "The Swan", "Muin", "All multi-hued colors", "August", "'M'", "Emerald", "Valerian"},
        {"The Ivy", "Colorful Nature, Faith", "Persephone", "The Butterfly  ", "Gort", "Sky blue", "September", "'G'", "Opal", "Woody Nightshade"},
        {"The Reed", "Loyalty, Honor", "Pluto", "The Hound Dog ", "Ngetal", "Grass green", "October", "'N,G", "Jasper", "Water Mint"},
        {"The Elder Tree", "Ambition, Patience", "Saturn", "The Raven ", "Ruis", "Red", "The month of Samhain", "'R'", "Jet or Black Amber", "Dandelion"},
    };
    // clang-format on
    for (int tree = 1; tree <= 13; ++tree)
        QTest::addRow("%d", tree) << tree << rows[tree - 1];
}

void TestCatalogue::shortValues()
{
    QFETCH(int, tree);
    QFETCH(QStringList, values);
    const TreeSign sign = TreeCatalogue::sign(static_cast<TreeNumber>(tree));
    const QStringList actual{q(sign.TreeName),     q(sign.Keywords),    q(sign.RulingPlanet),
                             q(sign.RulingAnimal), q(sign.OghamTerm),   q(sign.LuckyColor),
                             q(sign.LuckyMonth),   q(sign.LuckyLetter), q(sign.LuckyGemstone),
                             q(sign.LuckyFlower)};
    QCOMPARE(actual, values);
}

void TestCatalogue::characteristics_data()
{
    QTest::addColumn<int>("tree");
    QTest::addColumn<QList<int>>("paragraphLengths");
    QTest::addColumn<int>("total");
    const QList<QList<int>> lengths{{455, 680}, {524, 634}, {272, 893}, {409, 617}, {258, 955},
                                    {277, 940}, {281, 915}, {526, 749}, {324, 909}, {390, 810},
                                    {343, 873}, {818},      {372, 864}};
    const QList<int> totals{1135, 1158, 1165, 1026, 1213, 1217, 1196, 1275, 1233, 1200, 1216, 818, 1236};
    for (int tree = 1; tree <= 13; ++tree)
        QTest::addRow("%s", qPrintable(kTreeWords[tree - 1]))
            << tree << lengths[tree - 1] << totals[tree - 1];
}

void TestCatalogue::characteristics()
{
    QFETCH(int, tree);
    QFETCH(QList<int>, paragraphLengths);
    QFETCH(int, total);
    const auto number = static_cast<TreeNumber>(tree);

    QStringList paragraphs;
    for (const StoredParagraph& stored : TreeCatalogue::characteristicsParagraphs(number)) {
        QString paragraph;
        for (std::string_view piece : stored)
            paragraph += q(piece);
        paragraphs.append(paragraph);
    }
    QList<int> actualLengths;
    for (const QString& paragraph : paragraphs)
        actualLengths.append(static_cast<int>(paragraph.size()));
    QCOMPARE(actualLengths, paragraphLengths);

    const QString text = q(TreeCatalogue::sign(number).Characteristics);
    QCOMPARE(text.size(), total);
    QCOMPARE(text, paragraphs.join(QString()));
    QVERIFY(!text.contains(u'\n') && !text.contains(u'\r'));

    static const QRegularExpression nonAscii(QStringLiteral("[^\\x20-\\x7e]"));
    QVERIFY2(!text.contains(nonAscii), "plain ASCII only");
    QVERIFY(!text.startsWith(u' ') && !text.endsWith(u' '));
    for (qsizetype i = 1; i < paragraphs.size(); ++i) {
        // The full stop of one paragraph meets the capital of the next.
        QVERIFY(paragraphs[i - 1].endsWith(u'.'));
        QVERIFY(paragraphs[i].at(0).isUpper());
    }

    // Each paragraph that names a tree names its own.
    for (const QString& paragraph : paragraphs) {
        for (int other = 1; other <= 13; ++other) {
            if (other == tree)
                continue;
            const QRegularExpression word(QStringLiteral("\\b%1(e?s)?\\b").arg(kTreeWords[other - 1]),
                                          QRegularExpression::CaseInsensitiveOption);
            QVERIFY2(!paragraph.contains(word), qPrintable(kTreeWords[other - 1] + " named"));
        }
    }
}

void TestCatalogue::storedPieces()
{
    // The Birch's portrait is stored cut inside a word.
    const StoredParagraph& birch = TreeCatalogue::characteristicsParagraphs(1).at(1);
    QCOMPARE(birch.size(), 2u);
    QCOMPARE(birch[0].size(), 567u);
    QCOMPARE(birch[1].size(), 113u);
    QVERIFY(QChar(birch[0].back()).isLetter());
    QVERIFY(QChar(birch[1].front()).isLetter());

    // The Reed's paragraph: the second piece starts with a blank and ends the sentence.
    const StoredParagraph& reed = TreeCatalogue::characteristicsParagraphs(12).at(0);
    QCOMPARE(reed.size(), 2u);
    QCOMPARE(reed[0].size(), 759u);
    QCOMPARE(reed[1].size(), 59u);
    QCOMPARE(reed[1].front(), ' ');
    QVERIFY(reed[0].back() != '.');
    QCOMPARE(reed[1].back(), '.');

    for (int tree = 1; tree <= 13; ++tree)
        if (tree != 1 && tree != 12)
            for (const StoredParagraph& paragraph :
                 TreeCatalogue::characteristicsParagraphs(static_cast<TreeNumber>(tree)))
                QCOMPARE(paragraph.size(), 1u);
}

QTEST_APPLESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
