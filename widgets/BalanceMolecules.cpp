#include "widgets/BalanceMolecules.h"

#include "board/AtomColours.h"
#include "chemistry/AnswerJudgement.h"
#include "chemistry/Elements.h"

#include <QPainter>
#include <QResizeEvent>
#include <QStaticText>

namespace {

constexpr int kPadding = 4;

// A formula as a book writes it, in plain text: H₂O, CuSO₄·5H₂O, MnO₄⁻, Fe³⁺.
QString bookFormula(const QString &symbol) {
    static const QString subscripts = QStringLiteral("₀₁₂₃₄₅₆₇₈₉");
    static const QString superscripts = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    const QString charge = symbol.section(u'^', 1);
    QString text;
    QChar before;
    for (const QChar c : symbol.section(u'^', 0, 0)) {
        const bool afterAtoms = before.isLetter() || before == u')' || before == u']' ||
                                (before.isDigit() && !text.isEmpty() && subscripts.contains(text.back()));
        if (c.isDigit() && afterAtoms)
            text += subscripts[c.digitValue()];
        else
            text += c == u'.' ? QChar(u'·') : c;
        before = c;
    }
    for (const QChar c : charge)
        text += c.isDigit() ? superscripts[c.digitValue()] : c == u'+' ? QChar(u'⁺') : QChar(u'⁻');
    return text;
}

// "2+", "−", "3−": the charge written beside an ion.
QString chargeText(int charge) {
    const QString sign = charge > 0 ? QStringLiteral("+") : QStringLiteral("\u2212");
    return std::abs(charge) == 1 ? sign : QString::number(std::abs(charge)) + sign;
}

QString number(double value) {
    return QString::number(value, 'g', 12);
}

QString sentence(const DrawnSide &side, bool left, const QStringList &elements) {
    QStringList compounds, counts;
    for (const DrawnCompound &compound : side.compounds)
        compounds << QStringLiteral("%1 %2").arg(number(compound.coefficient), compound.symbol);
    const std::map<QString, double> atoms = side.atoms();
    for (const QString &element : elements) {
        const auto found = atoms.find(element);
        counts << QStringLiteral("%1 %2")
                      .arg(Elements::name(element))
                      .arg(number(found == atoms.end() ? 0 : found->second));
    }
    const double charge = side.charge();
    if (charge != 0 || std::any_of(side.compounds.begin(), side.compounds.end(),
                                   [](const DrawnCompound &c) { return c.molecule.charge != 0; }))
        counts << BalanceMolecules::tr("charge %1%2")
                      .arg(charge > 0 ? QStringLiteral("+") : QString(), number(charge));
    return QStringLiteral("%1: %2; %3")
        .arg(left ? BalanceMolecules::tr("Left side") : BalanceMolecules::tr("Right side"),
             compounds.join(QStringLiteral(", ")), counts.join(QStringLiteral(", ")));
}

// One thing of a side as it flows along its lines: a compound, or "+" or the arrow.
struct Piece {
    const DrawnCompound *compound = nullptr;
    QString text;
    QRectF rect;
};

QFont sized(const QFont &font, int pixels, bool bold) {
    QFont sized = font;
    sized.setPixelSize(pixels);
    sized.setBold(bold);
    return sized;
}

} // namespace

// The sizes of one drawing. Texts are measured and laid out once for all the tries at one size:
// redrawing at every keystroke measures the same few texts many times over.
struct BalanceMolecules::Measures {
    Measures(const QFont &font, double atomRadius)
        : radius(atomRadius), atomFont(sized(font, std::max(7, qRound(atomRadius * 1.05)), true)),
          labelFont(sized(font, std::max(10, qRound(atomRadius * 1.1)), false)), label(labelFont) {}

    double radius;
    double widening = 1; // how much wider than square the blocks of molecules are
    QFont atomFont;
    QFont labelFont;
    QFontMetricsF label;

    double gap() const { return radius / 2; }
    double width(const QString &text) const {
        auto found = m_widths.find(text);
        if (found == m_widths.end())
            found = m_widths.insert(text, label.horizontalAdvance(text));
        return *found;
    }
    // An element's symbol in the atoms' font.
    const QStaticText &symbol(const QString &element) const {
        auto found = m_symbols.find(element);
        if (found == m_symbols.end()) {
            found = m_symbols.insert(element, QStaticText(element));
            found->prepare(QTransform(), atomFont);
        }
        return *found;
    }

private:
    mutable QHash<QString, double> m_widths;
    mutable QHash<QString, QStaticText> m_symbols;
};

namespace {
using Measures = BalanceMolecules::Measures;

double chargeWidth(const DrawnCompound &compound, const Measures &m) {
    return compound.molecule.charge == 0 ? 0 : m.width(chargeText(compound.molecule.charge)) + 1;
}

// Molecules drawn, including a part of one and the dashed outline that stands for none.
int drawnCopies(const DrawnCompound &compound) {
    return std::max(1, compound.molecules + (compound.part.empty() ? 0 : 1));
}

// One drawn molecule with its charge, and the gap to the next.
QSizeF cellSize(const DrawnCompound &compound, const Measures &m) {
    return compound.molecule.bounds.size() * m.radius + QSizeF(chargeWidth(compound, m) + m.gap(), m.gap());
}

// The molecules of a compound stand in a block near square (or wider, where a side would take
// too many lines), so that they are easy to count.
int columnsOf(const DrawnCompound &compound, const Measures &m) {
    const int copies = drawnCopies(compound);
    const QSizeF shape = compound.molecule.bounds.size();
    const double aspect = shape.width() > 0 ? shape.height() / shape.width() : 1;
    return std::clamp(static_cast<int>(std::ceil(std::sqrt(copies * aspect * m.widening))), 1, copies);
}

QSizeF compoundSize(const DrawnCompound &compound, const Measures &m) {
    const int columns = columnsOf(compound, m);
    const int rows = (drawnCopies(compound) + columns - 1) / columns;
    const QSizeF cell = cellSize(compound, m);
    double width = columns * cell.width() - m.gap();
    if (!compound.times.isEmpty())
        width += m.gap() + m.width(compound.times);
    width = std::max(width, m.width(bookFormula(compound.symbol)));
    return {width, rows * cell.height() - m.gap() + m.label.height()};
}

// Lays the pieces of a side out in lines no wider than `width`; returns the height they take.
double flowPieces(std::vector<Piece> &pieces, const DrawnSide &side, bool arrow, const Measures &m,
                  double width) {
    pieces.clear();
    if (arrow)
        pieces.push_back({nullptr, QStringLiteral("\u2192"), {}});
    for (const DrawnCompound &compound : side.compounds) {
        if (&compound != &side.compounds.front())
            pieces.push_back({nullptr, QStringLiteral("+"), {}});
        pieces.push_back({&compound, QString(), {}});
    }
    double x = 0, top = 0, lineHeight = 0;
    std::size_t lineStart = 0;
    const auto endLine = [&](std::size_t end) {
        for (std::size_t at = lineStart; at < end; ++at)
            pieces[at].rect.moveTop(top + (lineHeight - pieces[at].rect.height()) / 2);
        top += lineHeight + m.gap();
        lineStart = end;
        x = 0;
        lineHeight = 0;
    };
    for (std::size_t at = 0; at < pieces.size(); ++at) {
        Piece &piece = pieces[at];
        const QSizeF size =
            piece.compound ? compoundSize(*piece.compound, m) : QSizeF(m.width(piece.text), m.label.height());
        // "+" never begins a line; it stays at the end of the line before.
        if (x > 0 && x + size.width() > width && piece.compound)
            endLine(at);
        piece.rect = QRectF(QPointF(x, 0), size);
        x += size.width() + m.gap();
        lineHeight = std::max(lineHeight, size.height());
    }
    endLine(pieces.size());
    return top - m.gap();
}

void drawAtom(QPainter &painter, const PlacedAtom &atom, const QPointF &origin, const Measures &m,
              bool present) {
    const QPointF centre = origin + atom.centre * m.radius;
    const double radius = m.radius - 0.5;
    if (!present) {
        painter.setPen(QPen(AtomColours::kOutline, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, radius, radius);
        return;
    }
    const QColor fill = AtomColours::fill(atom.element);
    painter.setPen(QPen(AtomColours::kOutline, 1));
    painter.setBrush(fill);
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(AtomColours::textOn(fill));
    painter.setFont(m.atomFont);
    const QStaticText &symbol = m.symbol(atom.element);
    painter.drawStaticText(centre - QPointF(symbol.size().width(), symbol.size().height()) / 2, symbol);
}

void drawCompound(QPainter &painter, const DrawnCompound &compound, const QRectF &rect, const Measures &m) {
    const QSizeF molecule = compound.molecule.bounds.size() * m.radius;
    const double charge = chargeWidth(compound, m);
    const QSizeF cell = cellSize(compound, m);
    const int columns = columnsOf(compound, m);
    const int copies = drawnCopies(compound);
    const double blockHeight = (copies + columns - 1) / columns * cell.height() - m.gap();
    for (int copy = 0; copy < copies; ++copy) {
        const QPointF origin =
            rect.topLeft() + QPointF(copy % columns * cell.width(), copy / columns * cell.height());
        const bool isPart = copy == compound.molecules;
        for (std::size_t at = 0; at < compound.molecule.atoms.size(); ++at) {
            const bool present =
                !isPart || std::find(compound.part.begin(), compound.part.end(), at) != compound.part.end();
            drawAtom(painter, compound.molecule.atoms[at], origin, m, present);
        }
        if (charge > 0 && !isPart) {
            painter.setPen(Qt::black);
            painter.setFont(m.labelFont);
            painter.drawText(QRectF(origin.x() + molecule.width(), origin.y() - 2, charge, m.label.height()),
                             Qt::AlignLeft | Qt::AlignTop, chargeText(compound.molecule.charge));
        }
    }
    painter.setPen(Qt::black);
    painter.setFont(m.labelFont);
    const double blockRight = rect.left() + columns * cell.width();
    if (!compound.times.isEmpty())
        painter.drawText(QRectF(blockRight, rect.top(), rect.right() - blockRight, blockHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, compound.times);
    painter.drawText(QRectF(rect.left(), rect.top() + blockHeight, rect.width(), m.label.height()),
                     Qt::AlignLeft | Qt::AlignBottom, bookFormula(compound.symbol));
}

} // namespace

BalanceMolecules::BalanceMolecules(QWidget *parent, double largestRadius)
    : PaintedRows(parent, QStringLiteral("lstBalanceMolecules"), tr("Balance molecules")),
      m_largestRadius(largestRadius), m_radius(largestRadius) {}

void BalanceMolecules::showJudgement(const AnswerJudgement &judgement) {
    clear();
    // A screen reader names the counts in the tally's order.
    QStringList elements;
    if (const std::optional<EquationTally> &tally = judgement.tally())
        for (const SideCounts &counts : tally->elements())
            elements << counts.element;
    DrawnMolecules::Numbers numbers{};
    std::transform(judgement.counted().begin(), judgement.counted().end(), numbers.begin(),
                   [](const Fraction &number) { return number.toDouble(); });
    m_left = DrawnMolecules::side(judgement.formulas(), numbers, true);
    m_right = DrawnMolecules::side(judgement.formulas(), numbers, false);
    addRow(sentence(m_left, true, elements), 0)->setData(Qt::UserRole, true);
    addRow(sentence(m_right, false, elements), 0)->setData(Qt::UserRole, false);
}

void BalanceMolecules::fitHeight(int height) {
    m_heightAllowed = height;
    m_fittedWidth = width();
    const int inner = width() - 2 * frameWidth();
    // The largest atoms with which both sides fit, in steps of a pixel; at each size the blocks
    // of molecules may grow wider to save lines. What fits nowhere scrolls, at the smallest size.
    for (m_radius = m_largestRadius; m_radius >= kSmallestRadius; m_radius -= 1) {
        Measures m(font(), m_radius);
        for (double widening : {1.0, 2.0, 4.0}) {
            m_widening = m.widening = widening;
            if (layOut(m, inner) <= height)
                return PaintedRows::fitHeight(height);
        }
    }
    m_radius = kSmallestRadius;
    Measures m(font(), m_radius);
    m.widening = m_widening;
    layOut(m, inner - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));
    PaintedRows::fitHeight(height);
}

void BalanceMolecules::resizeEvent(QResizeEvent *event) {
    PaintedRows::resizeEvent(event);
    // The list's own width, not its viewport's, which a scroll bar narrows.
    if (width() != m_fittedWidth)
        fitHeight(m_heightAllowed);
}

int BalanceMolecules::layOut(const Measures &m, int width) {
    std::vector<Piece> pieces;
    for (int at = 0; at < count(); ++at) {
        const bool left = item(at)->data(Qt::UserRole).toBool();
        const double height = flowPieces(pieces, side(left), !left, m, width - 2 * kPadding);
        item(at)->setSizeHint(QSize(0, static_cast<int>(std::ceil(height)) + 2 * kPadding));
    }
    return contentHeight();
}

void BalanceMolecules::paintRow(QPainter &painter, const QListWidgetItem &row, const QRect &rect) const {
    const bool left = row.data(Qt::UserRole).toBool();
    Measures m(font(), m_radius);
    m.widening = m_widening;
    std::vector<Piece> pieces;
    flowPieces(pieces, side(left), !left, m, rect.width() - 2 * kPadding);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF origin = rect.topLeft() + QPointF(kPadding, kPadding);
    for (const Piece &piece : pieces) {
        const QRectF at = piece.rect.translated(origin);
        if (piece.compound) {
            drawCompound(painter, *piece.compound, at, m);
        } else {
            painter.setPen(Qt::black);
            painter.setFont(m.labelFont);
            painter.drawText(at, Qt::AlignCenter, piece.text);
        }
    }
}
