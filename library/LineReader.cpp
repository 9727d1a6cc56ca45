/*
 * Walks text with a cursor that next() moves from line to line.
 */
#include "library/LineReader.h"

QString LineReader::next() {
    qsizetype end = m_text.indexOf(u'\n', m_pos);
    if (end < 0)
        end = m_text.size();
    qsizetype lineEnd = end;
    if (lineEnd > m_pos && m_text[lineEnd - 1] == u'\r')
        --lineEnd;
    QString line = m_text.mid(m_pos, lineEnd - m_pos);
    // Without a final LF, "ab" leaves m_pos at 3, past its size of 2, hence the >= in atEnd().
    m_pos = end + 1;
    return line;
}

QStringList LineReader::allLines(const QString &text) {
    LineReader reader(text);
    QStringList lines;
    while (!reader.atEnd())
        lines.append(reader.next());
    return lines;
}
