#include "board/BoardLayout.h"

#include "library/EquationLibrary.h"

#include <QSize>

#include <array>

namespace {

using SlotLefts = std::array<int, EquationRecord::kSlots>;
using SignLefts = std::array<int, EquationRecord::kSlots - 1>; // the signs before slots 2 to 6

struct Heading {
    QString name;
    QString text;
    QRect place;
};

// One window's column of the board's tables (twips).
struct ColumnTable {
    int answerTop = 0;
    int labelTop = 0;
    int problemTop = 0;
    SlotLefts coefficientBoxes{};
    SlotLefts problemFormulas{};
    SignLefts problemSigns{};
    SlotLefts numbers{};
    SlotLefts answerFormulas{};
    SignLefts answerSigns{};
    SlotLefts labels{};
    std::array<QSize, EquationRecord::kSlots> labelSizes{};
    std::array<Qt::Alignment, EquationRecord::kSlots> labelAlignment{};
    BoardFill pictureFill = BoardFill::SystemWindow;
    bool pictureBorder = false;
    QPoint answerBand;
    QPoint problemBand;
    BoardFill bandFill = BoardFill::SystemWindow;
    QColor bandColour;
    BoardFill numberThreeFill = BoardFill::SystemWindow; // Picture2(2), slot 3's number picture
    QColor numberThreeColour;
    int numberThreeWidth = 500;
    QList<Heading> headings;
};

const QColor kWhite(255, 255, 255);
const QColor kLightYellow(255, 255, 192); // &H00C0FFFF&
const QColor kDeepYellow(255, 255, 128);  // &H0080FFFF&
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignTop;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignTop;

const QSize kBoxSize(495, 495);
const QSize kFormulaSize(1200, 500);
const QSize kNumberSize(500, 500);
const QSize kPlusSize(495, 495);
const QSize kArrowSize(975, 495);
const QSize kAnswerBandSize(15255, 735);
const QSize kProblemBandSize(15375, 735);
constexpr int kArrowBefore = 3; // the arrow stands before slot 4

// Picture1 elements of the sign before slot k (index k, from slot 2 on) in each row.
constexpr std::array<int, EquationRecord::kSlots> kProblemSign{-1, 0, 1, 4, 2, 3};
constexpr std::array<int, EquationRecord::kSlots> kAnswerSign{-1, 9, 7, 5, 8, 6};

ColumnTable practiceTable() {
    ColumnTable t;
    t.answerTop = 1440;
    t.labelTop = 3360;
    t.problemTop = 4080;
    t.coefficientBoxes = {480, 3000, 5400, 8760, 11160, 13560};
    t.problemFormulas = {960, 3480, 5880, 9240, 11640, 14040};
    t.problemSigns = {2400, 4800, 7560, 10560, 12960};
    t.numbers = {600, 3000, 5400, 8640, 11040, 13440};
    t.answerFormulas = {1080, 3480, 5880, 9120, 11520, 13920};
    t.answerSigns = {2400, 4800, 7440, 10440, 12840};
    t.labels = {600, 3480, 5880, 8880, 11280, 13560};
    t.labelSizes = {QSize(1935, 375), QSize(2055, 375), QSize(1695, 375),
                    QSize(1695, 375), QSize(1695, 375), QSize(1695, 375)};
    t.labelAlignment = {kLeft, kLeft, kLeft, kLeft, kLeft, kLeft};
    t.answerBand = {120, 1320};
    t.problemBand = {-120, 3960};
    t.bandFill = BoardFill::Colour;
    t.bandColour = kWhite;
    t.numberThreeFill = BoardFill::Colour;
    t.numberThreeColour = kWhite;
    t.headings = {
        {QStringLiteral("AnswerHeading"), QString::fromLatin1(QT_TRANSLATE_NOOP("BoardLayout", "Answer:")),
         QRect(720, 600, 2895, 375)},
        {QStringLiteral("ProblemHeading"), QString::fromLatin1(QT_TRANSLATE_NOOP("BoardLayout", "Problem:")),
         QRect(600, 2520, 1575, 375)}};
    return t;
}

ColumnTable selfTestTable() {
    ColumnTable t;
    t.answerTop = 720;
    t.labelTop = 2760;
    t.problemTop = 3360;
    t.coefficientBoxes = {360, 2880, 5280, 8640, 11040, 13440};
    t.problemFormulas = {840, 3360, 5760, 9120, 11520, 13920};
    t.problemSigns = {2280, 4680, 7440, 10440, 12840};
    t.numbers = {480, 2880, 5280, 8520, 10920, 13320};
    t.answerFormulas = {960, 3360, 5760, 9000, 11400, 13800};
    t.answerSigns = {2280, 4680, 7320, 10320, 12720};
    t.labels = {480, 3360, 5760, 8760, 11160, 13440};
    t.labelSizes = {QSize(1935, 255), QSize(2055, 375), QSize(1695, 375),
                    QSize(1695, 375), QSize(1695, 375), QSize(1695, 375)};
    t.labelAlignment = {kRight, kCentre, kCentre, kLeft, kLeft, kLeft};
    t.answerBand = {0, 600};
    t.problemBand = {0, 3240};
    t.numberThreeFill = BoardFill::Colour;
    t.numberThreeColour = kDeepYellow;
    t.numberThreeWidth = 495;
    t.headings = {
        {QStringLiteral("AnswerHeading"), QString::fromLatin1(QT_TRANSLATE_NOOP("BoardLayout", "Answer:")),
         QRect(480, 120, 1335, 375)},
        {QStringLiteral("ProblemHeading"), QString::fromLatin1(QT_TRANSLATE_NOOP("BoardLayout", "Problem:")),
         QRect(360, 2280, 1575, 375)}};
    return t;
}

// The editor shows the answer row and the name labels only; its input row is its own.
ColumnTable editorTable() {
    ColumnTable t;
    t.answerTop = 2040;
    t.labelTop = 1560;
    t.numbers = {360, 2760, 5160, 8400, 10800, 13200};
    t.answerFormulas = {840, 3240, 5640, 8880, 11280, 13680};
    t.answerSigns = {2160, 4560, 7200, 10200, 12600};
    t.labels = {360, 3240, 5760, 8880, 11400, 13560};
    t.labelSizes = {QSize(2535, 375), QSize(2295, 375), QSize(2775, 375),
                    QSize(1695, 375), QSize(1695, 375), QSize(1695, 375)};
    t.labelAlignment = {kLeft, kLeft, kLeft, kLeft, kLeft, kLeft};
    t.pictureFill = BoardFill::Default;
    t.pictureBorder = true;
    t.answerBand = {-120, 1920};
    t.bandFill = BoardFill::Colour;
    t.bandColour = kLightYellow;
    return t;
}

const ColumnTable &tableOf(BoardColumn column) {
    static const ColumnTable practice = practiceTable();
    static const ColumnTable selfTest = selfTestTable();
    static const ColumnTable editor = editorTable();
    switch (column) {
    case BoardColumn::Practice:
        return practice;
    case BoardColumn::SelfTest:
        return selfTest;
    case BoardColumn::Editor:
        break;
    }
    return editor;
}

// Where the left side's controls go when it holds two compounds or one; kStays keeps a control
// at rest (it stays hidden in that layout). The numbers are the same in every window.
constexpr int kStays = -1;
struct Move {
    int twoCompounds;
    int oneCompound;
};
const QHash<QString, Move> &leftSideMoves() {
    static const QHash<QString, Move> moves{
        {QStringLiteral("Text1(0)"), {3000, 5400}},      {QStringLiteral("Picture3(0)"), {3480, 5880}},
        {QStringLiteral("Picture1(0)"), {4800, kStays}}, {QStringLiteral("Text1(1)"), {5400, kStays}},
        {QStringLiteral("Picture3(1)"), {5880, kStays}}, {QStringLiteral("Picture2(0)"), {3000, 5400}},
        {QStringLiteral("Picture3(11)"), {3480, 5880}},  {QStringLiteral("Picture1(9)"), {4800, kStays}},
        {QStringLiteral("Picture2(1)"), {5400, kStays}}, {QStringLiteral("Picture3(10)"), {5880, kStays}},
        {QStringLiteral("Label3(0)"), {3480, 5880}},     {QStringLiteral("Label3(1)"), {5400, kStays}},
    };
    return moves;
}

// "Picture3(11)": element `index` of a control array.
QString element(const char *array, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

} // namespace

BoardLayout::BoardLayout(BoardColumn column) : m_column(column) {
    const ColumnTable &table = tableOf(column);
    const auto band = [&](const QString &name, QPoint at, QSize size) {
        BoardControl &control = add(name, BoardRole::Band, QRect(at, size));
        control.fill = table.bandFill;
        control.colour = table.bandColour;
    };
    band(answerBand(), table.answerBand, kAnswerBandSize);
    if (hasProblemRow())
        band(QStringLiteral("Label1(0)"), table.problemBand, kProblemBandSize);
    for (const Heading &heading : table.headings) {
        BoardControl &control = add(heading.name, BoardRole::Heading, heading.place);
        control.points = 12;
        control.bold = true;
        control.text = heading.text;
    }

    const auto picture = [&](const QString &name, BoardRole role, QPoint at, QSize size) -> BoardControl & {
        BoardControl &control = add(name, role, QRect(at, size));
        control.fill = table.pictureFill;
        control.bordered = table.pictureBorder;
        return control;
    };
    const auto sign = [&](int picture1, int slot, int left, int top) {
        const bool arrow = slot == kArrowBefore;
        picture(element("Picture1", picture1), arrow ? BoardRole::ArrowSign : BoardRole::PlusSign,
                {left, top}, arrow ? kArrowSize : kPlusSize);
    };
    for (int slot = 0; slot < EquationRecord::kSlots; ++slot) {
        const auto at = static_cast<std::size_t>(slot);
        if (hasProblemRow()) {
            BoardControl &box = add(coefficientBox(slot), BoardRole::CoefficientBox,
                                    QRect({table.coefficientBoxes[at], table.problemTop}, kBoxSize));
            box.fill = BoardFill::Colour;
            box.colour = kLightYellow;
            box.alignment = slot == 5 ? (Qt::AlignLeft | Qt::AlignVCenter) : Qt::AlignCenter;
            box.points = 12;
            picture(element("Picture3", slot), BoardRole::FormulaPicture,
                    {table.problemFormulas[at], table.problemTop}, kFormulaSize);
            if (slot > 0)
                sign(kProblemSign[at], slot, table.problemSigns[at - 1], table.problemTop);
        }
        BoardControl &number = picture(element("Picture2", slot), BoardRole::NumberPicture,
                                       {table.numbers[at], table.answerTop}, kNumberSize);
        if (slot == 2) {
            number.fill = table.numberThreeFill;
            number.colour = table.numberThreeColour;
            number.place.setWidth(table.numberThreeWidth);
        }
        picture(element("Picture3", 11 - slot), BoardRole::FormulaPicture,
                {table.answerFormulas[at], table.answerTop}, kFormulaSize);
        if (slot > 0)
            sign(kAnswerSign[at], slot, table.answerSigns[at - 1], table.answerTop);
        BoardControl &label = add(nameLabel(slot), BoardRole::NameLabel,
                                  QRect({table.labels[at], table.labelTop}, table.labelSizes[at]));
        label.alignment = table.labelAlignment[at];

        // What each row shows of the slot, in the order the rows list it.
        const auto piece = [slot](const QString &control,
                                  BoardPiece::Picture picture = BoardPiece::Picture::None) {
            return BoardPiece{control, picture, slot};
        };
        if (hasProblemRow()) {
            m_problemPieces[at] << piece(nameLabel(slot));
            if (slot > 0)
                m_problemPieces[at] << piece(element("Picture1", kProblemSign[at]));
            m_problemPieces[at] << piece(coefficientBox(slot))
                                << piece(element("Picture3", slot), BoardPiece::Picture::Formula);
        }
        m_answerPieces[at] << piece(nameLabel(slot));
        if (slot > 0)
            m_answerPieces[at] << piece(element("Picture1", kAnswerSign[at]));
        m_answerPieces[at] << piece(element("Picture3", 11 - slot), BoardPiece::Picture::Formula)
                           << piece(element("Picture2", slot), BoardPiece::Picture::Number);
    }
}

BoardControl &BoardLayout::add(const QString &name, BoardRole role, const QRect &place) {
    m_index.insert(name, m_controls.size());
    BoardControl &control = m_controls.emplace_back();
    control.name = name;
    control.role = role;
    control.place = place;
    return control;
}

const BoardControl &BoardLayout::control(const QString &name) const {
    Q_ASSERT_X(m_index.contains(name), "BoardLayout::control", qPrintable(name));
    return m_controls[m_index.value(name)];
}

int BoardLayout::left(const QString &name, const EquationRecord &equation) const {
    const int compounds = equation.leftCompounds();
    if (compounds < 3) {
        const auto move = leftSideMoves().constFind(name);
        if (move != leftSideMoves().cend()) {
            const int moved = compounds == 2 ? move->twoCompounds : move->oneCompound;
            if (moved != kStays)
                return moved;
        }
    }
    return control(name).place.left();
}

QList<BoardPiece> BoardLayout::problemRow(const EquationRecord &equation) const {
    return shownSlots(m_problemPieces, equation);
}

QList<BoardPiece> BoardLayout::answerRow(const EquationRecord &equation) const {
    return shownSlots(m_answerPieces, equation);
}

QList<BoardPiece> BoardLayout::shownSlots(const SlotPieces &slotPieces, const EquationRecord &equation) {
    QList<BoardPiece> pieces;
    pieces.reserve(4 * EquationRecord::kSlots);
    for (int slot = 0; slot < EquationRecord::kSlots; ++slot)
        if (slotShown(equation, slot))
            pieces.append(slotPieces[static_cast<std::size_t>(slot)]);
    return pieces;
}

QString BoardLayout::pictureFile(const BoardPiece &piece, const EquationRecord &equation) {
    const auto slot = static_cast<std::size_t>(piece.slot);
    switch (piece.picture) {
    case BoardPiece::Picture::Formula:
        return compoundPictureName(equation.symbol[slot]);
    case BoardPiece::Picture::Number:
        return numberPictureName(equation.coefficient[slot]);
    case BoardPiece::Picture::None:
        break;
    }
    return {};
}

bool BoardLayout::slotShown(const EquationRecord &equation, int slot) {
    return slot == 0 || slot == kArrowBefore || equation.used(slot);
}

QString BoardLayout::coefficientBox(int slot) {
    return element("Text1", slot);
}

QString BoardLayout::nameLabel(int slot) {
    return element("Label3", slot);
}

QString BoardLayout::answerBand() {
    return element("Label1", 1);
}
