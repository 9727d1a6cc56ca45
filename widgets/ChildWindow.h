#pragma once

#include <QList>
#include <QPointer>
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
    void changeEvent(QEvent *event) override;
    // Texts in the language shown. Each is given as its English source, marked with QT_TR_NOOP in
    // the window's own class (or QT_TRANSLATE_NOOP with the class's name as context), and shown again
    // in the new language when the language changes. `arguments` fill its %1, %2, ...
    void keepCaption(const char *source, const QStringList &arguments = {});
    // The text of a label, button or menu entry, or the title of a frame; gives the control back.
    template <class Control>
    Control *keepText(Control *control, const char *source, const QStringList &arguments = {}) {
        keepTextOf(control, metaObject()->className(), source, arguments);
        return control;
    }
    // The same for a text marked with QT_TRANSLATE_NOOP in another `context`.
    void keepTextOf(QObject *control, const char *context, const char *source,
                    const QStringList &arguments = {});
    // Told after the kept texts were shown anew in a new language: a window whose content holds
    // further words (names read from the library, a line built from several texts) shows them again.
    virtual void languageChanged() {}
    // The control the student uses first, when it is not the first one in tab order.
    void setStartControl(QWidget *control) { m_startControl = control; }
    // Tab visits `controls` in this order.
    static void setTabSequence(const QList<QWidget *> &controls);
    QAction *addMenuAction(const QString &objectName, const char *caption);
    // The "Exit" entry (mnuExit): closes this window only.
    void addExitMenu(Navigator &navigator);
    void setCanvasColour(const QColor &colour);

private:
    struct KeptText {
        QPointer<QObject> control;
        const char *property;
        const char *context;
        const char *source;
        QStringList arguments;
    };
    QAction *menuAction(const QString &objectName);
    void keep(QObject *control, const char *property, const char *context, const char *source,
              const QStringList &arguments = {});
    static void showKept(const KeptText &text);

    QList<KeptText> m_texts;
    QWidget *m_canvas;
    QScrollArea *m_scroll;
    QList<QAction *> m_menuActions;
    QWidget *m_startControl = nullptr;
    bool m_maximised;
    bool m_fixedSize;
    QSize m_clientSize;
};
