#pragma once

#include "board/BoardLayout.h"
#include "chemistry/EquationRecord.h"
#include "library/EquationLibrary.h"
#include "library/EquationType.h"
#include "platform/HeldMessages.h"
#include "platform/Result.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class LibraryFolder;
class Messages;
struct ProgramState;

// What the author has typed into the editor: the twelve boxes of the input row (coefficient and
// symbol of slot 1, then of slot 2, ... as the record stores them), the six name boxes, the
// equation number and the drop-down list's text.
struct EditorTyped {
    static constexpr int kBoxes = 2 * EquationRecord::kSlots;

    std::array<QString, kBoxes> boxes;
    std::array<QString, EquationRecord::kSlots> names;
    QString number;
    QString listText = kSelectAnEquation;
};

// Everything the editor window shows apart from the pictures of its display row, which are
// those of CurrentEquation.
struct EditorView {
    EditorTyped typed;
    EquationType group = EquationType::Synthesis;
    QStringList entries; // the drop-down list, in list order
    bool nameBoxesShown = false;
    std::array<QString, EquationRecord::kSlots> nameLabels; // captions above the display row
    std::array<bool, EquationRecord::kSlots> nameLabelShown{};
    bool displayRowShown = false;
    int displayChanges = 0; // counts every time the display row was laid out or hidden
    QStringList drawn;      // the lines drawn on the window's background, from its top-left corner
    QString missingPictures = QStringLiteral("Text5");
    QString sortedNames = QStringLiteral("Text6");

    // The list file that Save appends to and Delete rewrites: the selected group's own.
    const QString &listFile() const { return equationTypeInfo(group).listFile; }
};

// The rules of the equation editor: composing and saving an equation, showing a listed one, and
// keeping the lists and the names file in order. The editor works on the group selected in it,
// whatever another window makes of CurrentListFile. Failures are told to the user once the
// library's lock is released, in their order; a refused or failed save writes nothing.
class EditorSession {
public:
    EditorSession(ProgramState &state, const LibraryFolder &folder, Messages &messages);

    const EditorView &view() const { return m_view; }
    // The window hands over what was typed before every operation.
    void setTyped(const EditorTyped &typed) { m_view.typed = typed; }
    // Told whenever the view changes between two messages of an operation, so that it is on
    // screen under the next one.
    void onViewChanged(std::function<void()> changed) { m_viewChanged = std::move(changed); }

    void open();
    void selectGroup(EquationType group);
    void newEquation();
    void saveEquation();
    void showEquation();
    void deleteTitle();
    void makeMasterList();
    void sortNames();

private:
    EquationRecord typedEquation() const;
    // Takes the typed texts as the files are to hold them, or says which box holds what they cannot.
    Status takeTypedFields();
    // The lines drawn after the equation's names and title: its missing pictures, its balance.
    QStringList reportLines(const EquationRecord &equation) const;
    // Changes the view in its place among the operation's messages.
    void changeView(std::function<void()> change);
    // The names as they will read once `pairs` (symbol and name lines) are appended.
    Result<NamesIndex> namesAfterAppending(const QStringList &pairs) const;
    void showList(const Result<QStringList> &list);
    void hideDisplayRow();
    void checkSymbolList(const QString &why);
    void report(const Status &status);

    ProgramState &m_state;
    const LibraryFolder &m_folder;
    HeldMessages m_messages;
    std::function<void()> m_viewChanged;
    const BoardLayout m_layout{BoardColumn::Editor};
    EditorView m_view;
};
