// Writes the tree catalogue as JSON, so end-to-end tests can check what a
// reading shows against the texts the program holds.

#include "oracle/TreeCatalogue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

int main()
{
    const auto text = [](std::string_view value) { return QString::fromLatin1(value.data(), value.size()); };
    QJsonArray trees;
    for (TreeNumber tree = kFirstTree; tree <= kLastTree; ++tree) {
        const TreeSign sign = TreeCatalogue::sign(tree);
        trees.append(QJsonObject{{"TreeName", text(sign.TreeName)},
                                 {"Keywords", text(sign.Keywords)},
                                 {"Ruling Planet", text(sign.RulingPlanet)},
                                 {"Ruling Animal", text(sign.RulingAnimal)},
                                 {"Ogham Term", text(sign.OghamTerm)},
                                 {"Lucky Color", text(sign.LuckyColor)},
                                 {"Lucky Month", text(sign.LuckyMonth)},
                                 {"Lucky Letter", text(sign.LuckyLetter)},
                                 {"Lucky Gemstone", text(sign.LuckyGemstone)},
                                 {"Lucky Flower", text(sign.LuckyFlower)},
                                 {"Characteristics", text(sign.Characteristics)}});
    }
    const QByteArray json = QJsonDocument(trees).toJson();
    std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
    return 0;
}
