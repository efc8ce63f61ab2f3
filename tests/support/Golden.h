#pragma once

// The lengths and values the tests hold the program's texts to, read from
// tests/golden/, one file per text. The files were written once from the
// design's tables, not from the program, so a text changed in the code shows
// up as a difference rather than being copied into the test.

#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace Golden {

// The lines of a golden file that are neither empty nor comments.
inline QStringList lines(const char* name)
{
    QFile file(QString::fromUtf8(DRUVELLE_GOLDEN_DIR "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read the golden file %s\n", qPrintable(file.fileName()));
        std::abort();
    }
    QStringList kept;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty() && !line.startsWith('#'))
            kept.append(QString::fromUtf8(line));
    return kept;
}

// A line's whitespace-separated numbers (other words are left out).
inline QList<int> numbers(const QString& line)
{
    QList<int> found;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString& word : line.split(blanks, Qt::SkipEmptyParts)) {
        bool isNumber = false;
        const int value = word.toInt(&isNumber);
        if (isNumber)
            found.append(value);
    }
    return found;
}

// The ten short values of each tree sign, in catalogue order.
inline QList<QStringList> treeValues()
{
    QList<QStringList> rows;
    for (const QString& line : lines("tree-values.tsv"))
        rows.append(line.split(u'\t'));
    return rows;
}

// One tree sign's characteristics text: its tree, the lengths of its
// paragraphs and of the whole.
struct Characteristics {
    QString tree;
    QList<int> paragraphs;
    int total = 0;
};

inline QList<Characteristics> characteristics()
{
    QList<Characteristics> rows;
    for (const QString& line : lines("characteristics.txt")) {
        if (line.startsWith(QLatin1String("pieces ")))
            continue;
        const QStringList sides = line.split(u'=');
        rows.append({sides[0].section(u' ', 0, 0), numbers(sides[0]), numbers(sides[1]).value(0)});
    }
    return rows;
}

// A paragraph stored in pieces: its tree, its place (from 1) and the pieces' lengths.
struct StoredPieces {
    QString tree;
    int paragraph = 0;
    QList<int> pieces;
};

inline QList<StoredPieces> storedPieces()
{
    QList<StoredPieces> rows;
    for (const QString& line : lines("characteristics.txt")) {
        if (!line.startsWith(QLatin1String("pieces ")))
            continue;
        const QList<int> values = numbers(line);
        rows.append({line.section(u' ', 1, 1), values.value(0), values.mid(1)});
    }
    return rows;
}

} // namespace Golden
