#pragma once

#include "authoring/EditorSession.h"
#include "widgets/ChildWindow.h"
#include "widgets/EquationBoard.h"

#include <QList>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
struct WindowContext;

// Form2, the equation editor: compose an equation and save it into the library, show a listed
// one, and keep the lists and the names file in order. The rules are the EditorSession's; this
// window hands it what was typed and shows its view.
class EditorWindow : public ChildWindow {
    Q_OBJECT

public:
    explicit EditorWindow(WindowContext &context, QWidget *parent = nullptr);

private:
    void addHeadings();
    void addInputRow();
    void addGroupOptions();
    void addButtons();
    void addButton(QWidget *parent, const QString &name, const char *caption, const QRect &twips,
                   void (EditorSession::*operation)());
    // Hands the session what was typed, runs one operation and shows the outcome.
    void run(const std::function<void()> &operation);
    EditorTyped typed() const;
    void refresh();
    void languageChanged() override;
    void refreshList();

    EditorSession m_session;
    EquationBoard m_board;
    int m_displayChanges = -1; // the session's count when the display row was last drawn
    QLabel *m_drawn = nullptr;
    QLabel *m_listFile = nullptr;
    QList<QLabel *> m_nameLabels;
    QList<QLineEdit *> m_boxes;
    QList<QLineEdit *> m_names;
    QList<QRadioButton *> m_groups;
    QLineEdit *m_number = nullptr;
    QComboBox *m_list = nullptr;
    QPlainTextEdit *m_missingPictures = nullptr;
    QPlainTextEdit *m_sortedNames = nullptr;
};
