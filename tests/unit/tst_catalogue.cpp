/*
 * Holds the tree catalogue to the golden files: each of the thirteen signs' ten short values, the
 * lengths of its characteristics paragraphs and of the whole text, and the few paragraphs stored
 * in several pieces. The tree words in characteristics.txt also give the catalogue order, so
 * treeNumber turns a word into its tree number counted from 1. Rules on the text itself are
 * checked beside the lengths: plain ASCII, no line breaks, how paragraphs meet, and no other tree
 * named.
 */
#include "oracle/TreeCatalogue.h"
#include "support/Golden.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// fromLatin1 makes one QChar per byte, so the lengths compared below are byte counts of the stored
// text.
QString q(std::string_view value)
{
    return QString::fromLatin1(value.data(), static_cast<qsizetype>(value.size()));
}

// The one-word names of the trees, in catalogue order.
QStringList treeWords()
{
    QStringList words;
    for (const Golden::Characteristics& row : Golden::characteristics())
        words.append(row.tree);
    return words;
}

// The golden file is read again on each call; a word not in the list gives 0, since indexOf
// returns -1.
int treeNumber(const QString& word)
{
    return static_cast<int>(treeWords().indexOf(word)) + 1;
}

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
    const QList<QStringList> rows = Golden::treeValues();
    // The count is checked before rows[tree - 1] is read, so a short golden file fails here.
    QCOMPARE(rows.size(), 13);
    for (int tree = 1; tree <= 13; ++tree)
        QTest::addRow("%d", tree) << tree << rows[tree - 1];
}

void TestCatalogue::shortValues()
{
    QFETCH(int, tree);
    QFETCH(QStringList, values);
    const TreeSign sign = TreeCatalogue::sign(static_cast<TreeNumber>(tree));
    // The order must match the tab-separated columns of tree-values.tsv, one column per value.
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
    const QList<Golden::Characteristics> rows = Golden::characteristics();
    QCOMPARE(rows.size(), 13);
    for (int tree = 1; tree <= 13; ++tree) {
        const Golden::Characteristics& row = rows[tree - 1];
        QTest::addRow("%s", qPrintable(row.tree)) << tree << row.paragraphs << row.total;
    }
}

void TestCatalogue::characteristics()
{
    QFETCH(int, tree);
    QFETCH(QList<int>, paragraphLengths);
    QFETCH(int, total);
    const auto number = static_cast<TreeNumber>(tree);

    QStringList paragraphs;
    // Each paragraph is its pieces joined as they are; for example, pieces of 40 and 25 characters
    // make a 65-character paragraph, which is what the golden length holds.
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
    // Nothing is put between paragraphs, so any blank between them must already be inside the
    // stored pieces.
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
    const QStringList kTreeWords = treeWords();
    for (const QString& paragraph : paragraphs) {
        for (int other = 1; other <= 13; ++other) {
            if (other == tree)
                continue;
            // Matches the other tree's word as a whole word, alone or followed by s or es, in any
            // case; for Birch it matches birch and Birches, but a longer word that merely contains
            // it does not match.
            const QRegularExpression word(QStringLiteral("\\b%1(e?s)?\\b").arg(kTreeWords[other - 1]),
                                          QRegularExpression::CaseInsensitiveOption);
            QVERIFY2(!paragraph.contains(word), qPrintable(kTreeWords[other - 1] + " named"));
        }
    }
}

void TestCatalogue::storedPieces()
{
    const QList<Golden::StoredPieces> stored = Golden::storedPieces();
    // Exactly two paragraphs in the catalogue are stored in pieces; their trees are gathered in
    // cut, so the last loop can require a single piece everywhere else.
    QCOMPARE(stored.size(), 2);
    QList<int> cut;
    for (const Golden::StoredPieces& row : stored) {
        const int tree = treeNumber(row.tree);
        cut.append(tree);
        const StoredParagraph& paragraph =
            TreeCatalogue::characteristicsParagraphs(static_cast<TreeNumber>(tree)).at(row.paragraph - 1);
        QList<int> lengths;
        for (std::string_view piece : paragraph)
            lengths.append(static_cast<int>(piece.size()));
        QCOMPARE(lengths, row.pieces);
    }

    // The Birch's portrait is stored cut inside a word.
    const StoredParagraph& birch = TreeCatalogue::characteristicsParagraphs(1).at(1);
    // A letter on both sides of the cut means joining must add nothing, or the word would be
    // split.
    QVERIFY(QChar(birch[0].back()).isLetter());
    QVERIFY(QChar(birch[1].front()).isLetter());

    // The Reed's paragraph: the second piece starts with a blank and ends the sentence.
    const StoredParagraph& reed = TreeCatalogue::characteristicsParagraphs(12).at(0);
    // The blank between the two halves is stored in the second piece, so the join needs no added
    // space.
    QCOMPARE(reed[1].front(), ' ');
    QVERIFY(reed[0].back() != '.');
    QCOMPARE(reed[1].back(), '.');

    for (int tree = 1; tree <= 13; ++tree)
        if (!cut.contains(tree))
            for (const StoredParagraph& paragraph :
                 TreeCatalogue::characteristicsParagraphs(static_cast<TreeNumber>(tree)))
                QCOMPARE(paragraph.size(), 1u);
}

// No application object is created, as the catalogue needs none.
QTEST_APPLESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
