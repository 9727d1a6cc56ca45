#pragma once

#include "widgets/ChildWindow.h"

class LibraryFolder;
class PictureBox;
class QLabel;
struct ProgramState;
struct WindowContext;

// Form8: shows the sample figure named by FigureFile, each time it opens or is asked for again.
class FigureViewer : public ChildWindow {
    Q_OBJECT

public:
    explicit FigureViewer(WindowContext &context, QWidget *parent = nullptr);

    void broughtForward() override;
    void languageChanged() override;

private:
    void showFigure();

    const ProgramState &m_state;
    const LibraryFolder &m_folder;
    PictureBox *m_picture = nullptr;
    QLabel *m_caption = nullptr;
    QLabel *m_missing = nullptr;
};
