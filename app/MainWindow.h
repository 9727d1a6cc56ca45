#pragma once

#include "widgets/Navigator.h"
#include "widgets/WindowContext.h"

#include <QHash>
#include <QList>
#include <QMainWindow>

#include <functional>

class ChildWindow;
class LanguageSwitch;
class QAction;
class QActionGroup;
class QMenu;
class QMdiArea;
class QMdiSubWindow;

// MDIForm1: the program's one top-level window. Its menu bar opens the modules; the active child's
// own menu stands in the bar in place of the main menu while that child is active.
class MainWindow : public QMainWindow, public Navigator {
    Q_OBJECT

public:
    using Factory = std::function<ChildWindow *(WindowContext &)>;

    MainWindow(ProgramState &state, const LibraryFolder &folder, Messages &messages);
    ~MainWindow() override;

    void registerWindow(const QString &name, Factory factory);
    // The "Language" menu (mnuLanguage), last in the main menu: one entry per language of
    // `languages`, the one shown checked; a choice is shown at once in every window and kept.
    void addLanguageMenu(LanguageSwitch &languages);
    void open(const QString &windowName) override;
    void close(const QString &windowName) override;
    using QMainWindow::close;

    ChildWindow *openWindow(const QString &windowName) const;
    QMdiArea *area() const { return m_area; }

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QAction *addMainMenu(const QString &objectName, const char *caption, const QString &opens);
    // The menu's captions in the language shown.
    void showCaptions();
    // The menu bar shows the active child's menu (the main menu when it has none), and the caption
    // is "Quorvane", followed by the child's caption in brackets while that child is maximised.
    void showActive(QMdiSubWindow *active);
    void onActivated(QMdiSubWindow *window);

    WindowContext m_context;
    QMdiArea *m_area;
    QList<QAction *> m_mainMenu;               // the entries shown while no child menu stands in the bar
    QHash<QAction *, const char *> m_captions; // each main menu entry's English caption
    QMenu *m_languageMenu = nullptr;
    QActionGroup *m_languageGroup = nullptr;
    LanguageSwitch *m_languages = nullptr;
    QHash<QString, Factory> m_factories;
    QHash<QString, QMdiSubWindow *> m_open;
    bool m_ending = false;
};
