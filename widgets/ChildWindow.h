#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>

class QAction;
class QScrollArea;
class Navigator;

// A window that lives inside the main window. Its controls stand on a canvas placed in twips;
// when the window is smaller than the canvas, the canvas scrolls. Its own menu entries stand in
// the main window's menu bar while it is the active window.
class ChildWindow : public QWidget {
    Q_OBJECT

public:
    struct Frame {
        QString name;           // objectName, e.g. "Form3"
        QString caption;        // window title
        bool maximised = true;  // opens maximised, else at `clientTwips`
        QSize clientTwips;      // client size when not maximised
        QSize canvasTwips;      // area the controls cover; larger than the window scrolls
        bool fixedSize = false; // a dialog frame that the user cannot resize
    };

    ChildWindow(const Frame &frame, QWidget *parent = nullptr);

    QWidget *canvas() const { return m_canvas; }
    bool opensMaximised() const { return m_maximised; }
    bool fixedSize() const { return m_fixedSize; }
    QSize clientSize() const { return m_clientSize; }
    const QList<QAction *> &menuActions() const { return m_menuActions; }
    // Told when the window is asked to open while it is already open and comes forward: a window
    // whose content follows the program-wide values brings it up to date here.
    virtual void broughtForward() {}

    // Gives the keyboard focus to the start control, or when that cannot take it (hidden or
    // disabled) to the first control in tab order that can. A window without such a control
    // leaves the focus where it is.
    void focusFirstControl();

protected:
    void showEvent(QShowEvent *event) override;
    // The control the student uses first, when it is not the first one in tab order.
    void setStartControl(QWidget *control) { m_startControl = control; }
    // Tab visits `controls` in this order.
    static void setTabSequence(const QList<QWidget *> &controls);
    QAction *addMenuAction(const QString &objectName, const QString &caption);
    // The "Exit" entry (mnuExit): closes this window only.
    void addExitMenu(Navigator &navigator);
    void setCanvasColour(const QColor &colour);

private:
    QWidget *m_canvas;
    QScrollArea *m_scroll;
    QList<QAction *> m_menuActions;
    QWidget *m_startControl = nullptr;
    bool m_maximised;
    bool m_fixedSize;
    QSize m_clientSize;
};
