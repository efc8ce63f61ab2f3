/*
 * Checks how the oracle turns generator values into tree numbers and that a reading draws three
 * different trees. ScriptedRandomScope fixes the values and counts how many were taken; a long run
 * then uses the program's own generator.
 */
#include "oracle/OghamOracle.h"
#include "support/ScriptedRandom.h"

#include <QtTest>

#include <cmath>
#include <set>

class TestDraw : public QObject {
    Q_OBJECT
private slots:
    void treeNumberFromValue_data();
    void treeNumberFromValue();
    void rejectionTakesValuesInOrder();
    void readingsNeverRepeatATree();
};

void TestDraw::treeNumberFromValue_data()
{
    // The expected trees fit floor(value × 13) + 1: 0.5 gives 6.5, hence tree 7, and the value
    // just below one gives 12.99…, hence tree 13.
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("tree");
    QTest::newRow("zero") << 0.0 << 1;
    QTest::newRow("half") << 0.5 << 7;
    QTest::newRow("one thirteenth") << 1.0 / 13.0 << 2;
    QTest::newRow("largest below one") << std::nextafter(1.0, 0.0) << 13;
}

void TestDraw::treeNumberFromValue()
{
    QFETCH(double, value);
    QFETCH(int, tree);
    ScriptedRandomScope random{value};
    QCOMPARE(modOghamOracle::DrawTreeNumber(), tree);
    QCOMPARE(random->taken(), 1);
}

void TestDraw::rejectionTakesValuesInOrder()
{
    // 1 taken; 1 rejected, 2 taken; 1 and 2 rejected, 13 taken.
    ScriptedRandomScope random{0.0, 0.05, 0.1, 0.0, 0.1, 0.99, 0.5};
    modOghamOracle::DrawReading();
    const Reading& reading = modOghamOracle::currentReading();
    QCOMPARE(reading.Past, 1);
    QCOMPARE(reading.Present, 2);
    QCOMPARE(reading.Future, 13);
    // 0.05 and the second 0.0 both map to tree 1, and the second 0.1 to tree 2, so these are
    // rejected; the unused 0.5 shows the draw stops at the third accepted tree.
    QCOMPARE(random->taken(), 6);
}

void TestDraw::readingsNeverRepeatATree()
{
    // The program's own clock-seeded generator.
    std::set<int> seen;
    // 20000 readings give every tree ample chances to turn up, so the final count of 13 distinct
    // trees shows that none is unreachable.
    for (int i = 0; i < 20000; ++i) {
        modOghamOracle::DrawReading();
        const Reading& r = modOghamOracle::currentReading();
        for (int tree : {r.Past, r.Present, r.Future}) {
            QVERIFY(tree >= 1 && tree <= 13);
            seen.insert(tree);
        }
        QVERIFY(r.Past != r.Present && r.Past != r.Future && r.Present != r.Future);
    }
    QCOMPARE(seen.size(), 13u);
}

QTEST_APPLESS_MAIN(TestDraw)
#include "tst_draw.moc"
