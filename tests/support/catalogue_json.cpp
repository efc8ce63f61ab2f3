// Writes the tree catalogue as JSON, so end-to-end tests can check what a
// reading shows against the texts the program holds.

#include "oracle/CatalogueFields.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

int main()
{
    QJsonArray trees;
    for (TreeNumber tree = kFirstTree; tree <= kLastTree; ++tree) {
        const TreeSign sign = TreeCatalogue::sign(tree);
        QJsonObject fields{{"TreeName", TreeCatalogue::text(sign.TreeName)}};
        for (const CatalogueFieldName& field : kCatalogueFields)
            fields.insert(QLatin1String(field.heading), TreeCatalogue::field(sign, field.field));
        fields.insert(QLatin1String("Characteristics"), TreeCatalogue::text(sign.Characteristics));
        trees.append(fields);
    }
    const QByteArray json = QJsonDocument(trees).toJson();
    std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
    return 0;
}
