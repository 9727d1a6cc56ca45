#include "authoring/EditorSession.h"

#include "authoring/LibraryChangeSet.h"
#include "board/BoardLayout.h"
#include "board/PictureFile.h"
#include "chemistry/EquationCheck.h"
#include "chemistry/OtherBalance.h"
#include "chemistry/TypedCoefficient.h"
#include "library/EquationTitle.h"
#include "library/LibraryFolder.h"
#include "library/LibraryTurn.h"
#include "library/LineReader.h"
#include "library/NamesFileOperations.h"
#include "library/ProgramState.h"
#include "library/TypedField.h"

#include <QCoreApplication>

namespace {
const QString kInventoryFile = QStringLiteral("inventory.txt");
// A record file is named by the title's first four characters: the type letter and three more.
constexpr qsizetype kLongestNumber = 3;

std::size_t at(int slot) {
    return static_cast<std::size_t>(slot);
}

// Whether the equation balances in atoms and charge, in one line; a student could also be right
// with another balance, which the author may want to avoid.
QString balanceLine(const EquationRecord &equation) {
    const Status checked = checkEquation(equation);
    if (!checked.ok())
        return checked.error();
    const std::optional<EquationTally::Coefficients> other = OtherBalance(equation);
    if (!other)
        return QStringLiteral("Balanced");
    return QCoreApplication::translate(
               "EditorSession", "Balanced, but not in one way only: %1 balances in lowest terms as well.")
        .arg(BalanceText(equation, *other));
}
} // namespace

EditorSession::EditorSession(ProgramState &state, const LibraryFolder &folder, Messages &messages)
    : m_state(state), m_folder(folder), m_messages(messages) {}

void EditorSession::open() {
    m_view.group = EquationType::Synthesis;
    m_state.CurrentListFile = m_view.listFile();
    showList(ReadListFields(m_folder, m_view.listFile()));
    m_view.nameLabels = {};
    m_view.nameLabelShown.fill(true);
    hideDisplayRow();
    m_view.nameBoxesShown = false;
    m_view.typed.boxes = {};
}

void EditorSession::selectGroup(EquationType group) {
    m_view.group = group;
    m_state.CurrentListFile = m_view.listFile();
    showList(LoadEquationList(m_folder, m_view.listFile()));
}

void EditorSession::showList(const Result<QStringList> &list) {
    report(Status::of(list));
    m_view.entries = list.ok() ? list.value() : QStringList();
    m_view.typed.listText = kSelectAnEquation;
}

void EditorSession::newEquation() {
    hideDisplayRow();
    m_view.nameBoxesShown = true;
    m_view.typed.names = {};
    m_view.typed.boxes = {};
}

void EditorSession::hideDisplayRow() {
    m_view.displayRowShown = false;
    ++m_view.displayChanges;
}

EquationRecord EditorSession::typedEquation() const {
    EquationRecord equation;
    for (int slot = 0; slot < EquationRecord::kSlots; ++slot) {
        equation.coefficient[at(slot)] = ReadTypedCoefficient(m_view.typed.boxes[at(2 * slot)]);
        equation.symbol[at(slot)] = m_view.typed.boxes[at(2 * slot + 1)];
    }
    return equation;
}

Status EditorSession::takeTypedFields() {
    EditorTyped kept = m_view.typed;
    Status checked = Status::success();
    const auto take = [&checked](QString &text, const QString &box) {
        const Result<QString> field = CheckTypedField(box, text);
        if (checked.ok())
            checked = Status::of(field);
        if (field.ok())
            text = field.value();
    };
    for (int slot = 0; slot < EquationRecord::kSlots; ++slot) {
        QString &coefficient = kept.boxes[at(2 * slot)];
        take(
            coefficient,
            QCoreApplication::translate("EditorSession", "The coefficient box of compound %1").arg(slot + 1));
        take(kept.boxes[at(2 * slot + 1)],
             QCoreApplication::translate("EditorSession", "The symbol box of compound %1").arg(slot + 1));
        // Only the names of the slots in use are written.
        if (ReadTypedCoefficient(coefficient) > 0)
            take(kept.names[at(slot)],
                 QCoreApplication::translate("EditorSession", "The name box of compound %1").arg(slot + 1));
    }
    take(kept.number, QCoreApplication::translate("EditorSession", "The equation number box"));
    if (checked.ok())
        m_view.typed = kept;
    return checked;
}

// A record under the new title's key (in any letter case) is another equation, or an earlier save
// of this one: it is replaced only once the author has said yes, asked while the folder is not
// locked, and only if under the lock the key and its record are still the ones the author saw.
void EditorSession::saveEquation() {
    const Status typed = takeTypedFields();
    if (!typed.ok())
        return report(typed);
    const QChar letter = equationTypeInfo(m_view.group).letter;
    const QString &number = m_view.typed.number;
    if (number.size() > kLongestNumber)
        return report(Status::failure(
            QCoreApplication::translate(
                "EditorSession",
                "The equation number \"%1\" is longer than three characters, but only its first "
                "three name the record file (\"%2\"), which may be another equation's. Number "
                "the equation from 1 to 999 and save it again.")
                .arg(number, recordFileName(EquationKey(letter + number)))));
    const Result<Composed> seen = composed();
    if (!seen.ok())
        return report(Status::of(seen));
    const QString key = EquationKey(seen.value().title);
    const std::optional<QString> replaced = savedTitle(key);
    if (replaced &&
        !m_messages.ask(
            QCoreApplication::translate(
                "EditorSession",
                "The library already holds an equation under the key \"%1\" (the file \"%2\"):\n\n"
                "%3\n\nSaving replaces that equation. Replace it?")
                .arg(key, recordFileName(key), *replaced),
            QCoreApplication::translate("EditorSession", "Replace an equation")))
        return;

    const LibraryTurn turn(m_folder, m_messages);
    if (!turn.status().ok())
        return report(turn.status());
    const Result<Composed> now = composed();
    if (!now.ok())
        return report(Status::of(now));
    const Composed &made = now.value();
    if (EquationKey(made.title) != key || savedTitle(key) != replaced)
        return report(Status::failure(QCoreApplication::translate(
            "EditorSession",
            "While you were deciding, the library was changed from another computer, and the "
            "equation would no longer be saved as you were told, so nothing was saved. Save "
            "again to see what it would replace now.")));
    const Result<QString> recordFile = checkedRecordFileName(made.title);
    if (!recordFile.ok())
        return report(Status::of(recordFile));

    LibraryChangeSet change(m_folder);
    change.append(kNamesFile, made.pairs);
    change.replace(recordFile.value(), QStringList{made.title} +
                                           QStringList(m_view.typed.boxes.begin(), m_view.typed.boxes.end()));
    if (replaced) {
        // The replaced equation's title gives way to the new one in its list; its key stays listed once.
        const Result<QStringList> list = LoadEquationList(m_folder, m_view.listFile());
        if (!list.ok())
            return report(Status::of(list));
        QStringList kept = list.value();
        kept.removeAll(*replaced);
        change.replace(m_view.listFile(), kept + QStringList{made.title});
    } else {
        change.append(kInventoryFile, {key});
        change.append(m_view.listFile(), {made.title});
    }
    const Status saved = change.apply();
    if (!saved.ok())
        return report(saved);

    m_state.CurrentEquation = made.equation;
    m_view.nameLabels = made.captions;
    m_view.drawn = QStringList(made.names.begin(), made.names.end()) + QStringList{made.title} +
                   reportLines(made.equation);
    if (replaced)
        m_view.entries.removeAll(*replaced);
    m_view.entries.append(made.title);
    m_view.typed.number.clear();
}

// A slot whose symbol the names file lacks keeps its label's caption and has an empty name.
Result<EditorSession::Composed> EditorSession::composed() const {
    Composed made;
    made.equation = typedEquation();
    for (int slot = 0; slot < EquationRecord::kSlots; ++slot)
        if (made.equation.used(slot))
            made.pairs << made.equation.symbol[at(slot)] << m_view.typed.names[at(slot)];
    const Result<NamesIndex> table = namesAfterAppending(made.pairs);
    if (!table.ok())
        return Result<Composed>::failure(table.error());
    made.captions = m_view.nameLabels;
    for (int slot = 0; slot < EquationRecord::kSlots; ++slot) {
        const QString &symbol = made.equation.symbol[at(slot)];
        if (symbol.isEmpty() || table.value().contains(symbol))
            made.names[at(slot)] = made.captions[at(slot)] = table.value().nameOf(symbol);
    }
    made.title =
        EquationTitle(equationTypeInfo(m_view.group).letter, m_view.typed.number, made.equation, made.names);
    return made;
}

std::optional<QString> EditorSession::savedTitle(const QString &key) const {
    const QString file = recordFileName(key);
    if (!m_folder.exists(file))
        return std::nullopt;
    const Result<QString> text = m_folder.readText(file);
    if (!text.ok())
        return QCoreApplication::translate("EditorSession", "(its file cannot be read: %1)")
            .arg(text.error());
    return LineReader::allLines(text.value()).value(0);
}

Result<NamesIndex> EditorSession::namesAfterAppending(const QStringList &pairs) const {
    NamesIndex names;
    if (m_folder.exists(kNamesFile)) {
        const Result<NamesIndex> listed = ReadNamesIndex(m_folder);
        if (!listed.ok())
            return listed;
        names = listed.value();
    }
    QString typed;
    for (const QString &line : pairs)
        typed += line + QStringLiteral("\r\n");
    return ExtendNamesIndex(m_folder, names, typed);
}

void EditorSession::showEquation() {
    if (m_view.typed.listText == kSelectAnEquation) {
        m_messages.message(QCoreApplication::translate("EditorSession", "You must select an equation."));
        return;
    }
    m_view.nameLabels = {};
    m_view.nameLabelShown = {};
    hideDisplayRow();
    m_view.nameBoxesShown = false;

    const Result<EquationRecord> record = ReadEquationRecord(m_folder, EquationKey(m_view.typed.listText));
    if (!record.ok())
        return checkSymbolList(record.error());
    const EquationRecord &equation = record.value();
    m_state.CurrentEquation = equation;
    m_view.displayRowShown = true;
    for (int slot = 0; slot < EquationRecord::kSlots; ++slot)
        m_view.nameLabelShown[at(slot)] = BoardLayout::slotShown(equation, slot);

    m_view.drawn.clear();
    const Result<NamesIndex> names = ReadNamesIndex(m_folder);
    if (!names.ok())
        return checkSymbolList(names.error());
    for (int slot = 0; slot < EquationRecord::kSlots; ++slot)
        m_view.nameLabels[at(slot)] = names.value().nameOf(equation.symbol[at(slot)]);
    m_view.drawn = reportLines(equation);
}

// A missing picture is drawn from its symbol or coefficient, which looks much like the picture,
// so the author is told which files are missing. The balance comes first: after Show it is then
// the top line, which the headings drawn over the report leave readable.
QStringList EditorSession::reportLines(const EquationRecord &equation) const {
    QStringList missing;
    for (const BoardPiece &piece : m_layout.answerRow(equation)) {
        const QString file = BoardLayout::pictureFile(piece, equation);
        if (file.isEmpty() || missing.contains(file))
            continue;
        const Result<QString> path = m_folder.pathOf(file);
        if (!path.ok() || readPictureFile(path.value()).isNull())
            missing.append(file);
    }
    QStringList lines{balanceLine(equation)};
    if (!missing.isEmpty())
        lines.append(
            QCoreApplication::translate("EditorSession", "Pictures missing, drawn in their place: ") +
            missing.join(QStringLiteral(", ")));
    return lines;
}

void EditorSession::checkSymbolList(const QString &why) {
    m_messages.problem(QCoreApplication::translate("EditorSession", "Check Symbol List\n\n") + why);
}

void EditorSession::deleteTitle() {
    const LibraryTurn turn(m_folder, m_messages);
    if (!turn.status().ok())
        return report(turn.status());
    const Result<QStringList> lines = LoadEquationList(m_folder, m_view.listFile());
    if (!lines.ok())
        return report(Status::of(lines));
    QStringList kept = lines.value();
    kept.removeAll(m_view.typed.listText);
    const Status written = m_folder.writeLines(m_view.listFile(), kept);
    if (!written.ok())
        return report(written);
    showList(kept);
}

void EditorSession::makeMasterList() {
    const LibraryTurn turn(m_folder, m_messages);
    if (!turn.status().ok())
        return report(turn.status());
    report(Status::of(WriteMasterList(m_folder)));
}

// What was just written is what a fresh read of "names.txt" would give, so the count, the
// repeated symbols and the picture check work on the pairs in hand. Each file is written once, with
// its last content, so that a sort broken off leaves every file as it was or as it ends.
void EditorSession::sortNames() {
    const LibraryTurn turn(m_folder, m_messages);
    if (!turn.status().ok())
        return report(turn.status());
    const Result<EncodedNamePairs> pairs = LoadNamePairs(m_folder, kNamesFile);
    if (!pairs.ok())
        return report(Status::of(pairs));
    PictureSearch pictures(m_folder);
    EncodedNamePairs sorted = pairs.value();
    SortNamePairs(sorted, NamesKey::Symbol);
    changeView([this] { m_view.typed.number.clear(); });
    const EncodedNamePairs kept = DropRepeatedSymbols(sorted);
    Status written = WriteNamePairs(m_folder, kNamesFile, kept);
    if (written.ok())
        written = m_folder.replaceBytes(kIndexSymbolFile, IndexBytes(sorted, NamesKey::Symbol));
    if (!written.ok())
        return report(written);
    changeView([this, list = DisplayList(sorted, NamesKey::Symbol)] { m_view.sortedNames = list; });
    m_messages.message(QString::number(sorted.pairs.size()));
    m_messages.message(QCoreApplication::translate("EditorSession", "done 1"));

    const EncodedNamePairs missing = pictures.pairsWithoutPicture(kept);
    written = WriteNamePairs(m_folder, kMissingPicturesFile, missing);
    if (!written.ok())
        return report(written);
    m_messages.message(QStringLiteral("done"));
    changeView([this, findings = FindingsText(missing)] {
        m_view.missingPictures = QCoreApplication::translate("EditorSession", "end search") + findings;
    });
}

void EditorSession::changeView(std::function<void()> change) {
    m_messages.then([this, change = std::move(change)] {
        change();
        if (m_viewChanged)
            m_viewChanged();
    });
}

void EditorSession::report(const Status &status) {
    if (!status.ok())
        m_messages.problem(status.error());
}
