#pragma once

#include <QString>
#include <QStringList>

// Reads text one whole line at a time: the line end (CR LF or a lone LF) is dropped, commas and
// leading blanks stay part of the value. A missing final line end still gives the last line.
class LineReader {
public:
    explicit LineReader(QString text) : m_text(std::move(text)) {}

    bool atEnd() const { return m_pos >= m_text.size(); }
    QString next();

    static QStringList allLines(const QString &text);

private:
    const QString m_text; // const: reading a character never detaches
    qsizetype m_pos = 0;
};
