// The fill of the reading window against a recording view: it links the
// logic library alone, so it also shows that the fill needs no window.

#include "oracle/CatalogueFields.h"
#include "oracle/OghamOracle.h"
#include "oracle/ReadingView.h"
#include "support/Golden.h"

#include <QtTest>

namespace {

struct Write {
    ReadingView::PanelIndex panel;
    QString what; // "name", a field's heading, "characteristics" or "picture"
    QString value;
};

class RecordingView : public ReadingView {
public:
    QList<Write> writes;

    void setTreeName(PanelIndex panel, const QString& name) override { writes.append({panel, "name", name}); }
    void setField(PanelIndex panel, CatalogueField field, const QString& value) override
    {
        writes.append({panel, kCatalogueFields[static_cast<std::size_t>(field)].heading, value});
    }
    void setCharacteristics(PanelIndex panel, const QString& text) override
    {
        writes.append({panel, "characteristics", text});
    }
    void setPicture(PanelIndex panel, TreeNumber tree) override
    {
        writes.append({panel, "picture", QString::number(tree)});
    }
};

} // namespace

class TestReadingFill : public QObject {
    Q_OBJECT
private slots:
    void writesEachPanelInOrder();
};

void TestReadingFill::writesEachPanelInOrder()
{
    modOghamOracle::currentReading() = Reading{12, 3, 11};
    RecordingView view;
    modOghamOracle::FillReadingWindow(view);

    QStringList order{"name"};
    for (const CatalogueFieldName& field : kCatalogueFields)
        order.append(field.heading);
    order << "characteristics"
          << "picture";
    QCOMPARE(view.writes.size(), 36);

    const std::array<std::pair<ReadingView::PanelIndex, TreeNumber>, 3> panels{
        {{ReadingView::Past, 12}, {ReadingView::Present, 3}, {ReadingView::Future, 11}}};
    const QList<QStringList> values = Golden::treeValues();
    const QList<Golden::Characteristics> texts = Golden::characteristics();
    int at = 0;
    for (const auto& [panel, tree] : panels) {
        for (const QString& what : order) {
            const Write& write = view.writes[at++];
            QCOMPARE(write.panel, panel);
            QCOMPARE(write.what, what);
        }
        const qsizetype first = at - order.size();
        // The name and the nine values, each where the design puts it.
        for (qsizetype value = 0; value < 10; ++value)
            QCOMPARE(view.writes[first + value].value, values[tree - 1][value]);
        QCOMPARE(view.writes[first + 10].value.size(), texts[tree - 1].total);
        QCOMPARE(view.writes[first + 11].value, QString::number(tree));
    }
}

QTEST_GUILESS_MAIN(TestReadingFill)
#include "tst_readingfill.moc"
