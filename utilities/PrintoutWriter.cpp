#include "utilities/PrintoutWriter.h"

#include <utility>

namespace {
// The column that the next text would start at.
int nextColumn(const PrintLine &line) {
    if (line.pieces.isEmpty())
        return 1;
    const PrintPiece &last = line.pieces.last();
    return last.column + static_cast<int>(last.text.size());
}
} // namespace

PrintoutWriter::PrintoutWriter(const QString &title, const QString &face, int points) {
    m_printout.title = title;
    m_printout.face = face;
    m_printout.points = points;
}

void PrintoutWriter::tab(int column) {
    if ((m_stop == 0 ? nextColumn(m_line) : m_stop) > column)
        endLine();
    m_stop = column;
}

void PrintoutWriter::print(const QString &text) {
    // Room for the few pieces a line of these printouts has, in one allocation: a names printout
    // has fifty thousand such lines.
    constexpr qsizetype kPiecesOnALine = 4;
    if (m_stop == 0 && !m_line.pieces.isEmpty()) {
        m_line.pieces.last().text += text;
    } else {
        if (m_line.pieces.isEmpty())
            m_line.pieces.reserve(kPiecesOnALine);
        m_line.pieces.append({m_stop == 0 ? 1 : m_stop, text});
    }
    m_stop = 0;
}

void PrintoutWriter::endLine() {
    m_line.bold = m_bold;
    m_page.append(std::move(m_line));
    m_line = {};
    m_stop = 0;
}

void PrintoutWriter::emptyLines(int count) {
    for (int i = 0; i < count; ++i)
        endLine();
}

void PrintoutWriter::endJob() {
    if (!m_line.pieces.isEmpty())
        endLine();
    m_printout.pages.append(std::move(m_page));
    // The pages of a printout are much alike: room for as many lines as the last saves growing
    // the next one line by line.
    m_page = {};
    m_page.reserve(m_printout.pages.last().size());
}
