#pragma once

#include "library/FieldReader.h"
#include "library/NamesTable.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <memory>
#include <vector>

// The pairs of a names file's text, field after field as the FieldReader splits them, ready for
// lookups: the board looks up six symbols at every click in a names file of up to tens of thousands
// of pairs, and reads the file afresh after another computer has changed it. The text is kept
// whole with where each field stands in it, so that reading a file makes no string per field and
// dropping the last one frees a handful of blocks; strings are made of the fields asked for.
// Copies share one reading.
class NamesIndex {
public:
    NamesIndex();
    explicit NamesIndex(const QString &text);
    // The fields of `before` followed by those of `added`, read on its own: text appended to a
    // file starts a line of its own.
    NamesIndex(const NamesIndex &before, const QString &added);

    // The number of fields; odd when the text ends inside a pair, whose symbol then has no name.
    qsizetype fieldCount() const { return qsizetype(m_reading->fields.size()); }
    QString field(qsizetype index) const;
    // The whole pairs in file order.
    NamesTable table() const;
    // What NameOfSymbol gives on the table.
    QString nameOf(const QString &symbol) const;
    // Whether a pair has this symbol (letter case included).
    bool contains(const QString &symbol) const;

private:
    struct Reading {
        QString text;
        std::vector<FieldReader::Span> fields;
        QHash<QStringView, qsizetype> firstPair; // symbol (in `text`) -> its first pair
    };
    static std::shared_ptr<const Reading> indexed(QString text, std::vector<FieldReader::Span> fields);
    QString text(FieldReader::Span span) const;

    std::shared_ptr<const Reading> m_reading;
};
