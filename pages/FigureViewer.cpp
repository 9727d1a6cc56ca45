#include "pages/FigureViewer.h"

#include "pages/PageLabel.h"
#include "pages/SampleFigure.h"
#include "widgets/PictureBox.h"
#include "widgets/Twips.h"
#include "widgets/WindowContext.h"

#include <QDir>
#include <QLabel>

namespace {
// The classic Windows title-bar text colour, which the viewer and its caption wear as background.
const QColor kBackground = Qt::white;
} // namespace

FigureViewer::FigureViewer(WindowContext &context, QWidget *parent)
    : ChildWindow({QStringLiteral("Form8"), true, {}, {15015, 10095}}, parent), m_state(context.state),
      m_folder(context.folder) {
    keepCaption(QT_TR_NOOP("Sample Problem Figures"));
    addExitMenu(context.navigator);
    setCanvasColour(kBackground);

    m_picture = new PictureBox(canvas());
    m_picture->setObjectName(QStringLiteral("Picture1"));
    Twips::place(m_picture, 480, 0, 14535, 9495);

    m_missing = new QLabel(m_picture);
    m_missing->setObjectName(QStringLiteral("FigureMissing"));
    m_missing->setWordWrap(true);
    m_missing->setAlignment(Qt::AlignCenter);
    m_missing->setFont(Twips::font(QStringLiteral("MS Sans Serif"), 12, true));
    m_missing->setGeometry(m_picture->rect().adjusted(24, 24, -24, -24));

    m_caption = addPageLabel(canvas(), QStringLiteral("Label1"), QString(), 6360, 9600, 3135, 495);
    m_caption->setFont(Twips::font(QStringLiteral("MS Sans Serif"), 12, true));

    showFigure();
}

void FigureViewer::broughtForward() {
    showFigure();
}

void FigureViewer::languageChanged() {
    showFigure();
}

void FigureViewer::showFigure() {
    const QString file = m_state.FigureFile;
    const QString caption = SampleFigure::caption(file);
    m_caption->setText(caption);
    m_missing->hide();
    if (file.isEmpty()) {
        m_picture->clear();
        return;
    }
    const Result<QString> path = m_folder.pathOf(file);
    if (path.ok() && m_picture->load(path.value()))
        return;

    const QString figure = caption.isEmpty() ? file : caption;
    const QString folder = QDir::toNativeSeparators(m_folder.dir());
    if (!m_folder.exists(file))
        m_missing->setText(
            tr("%1 is missing: %2 is not in %3. Put the sample figures back beside the program.")
                .arg(figure, file, folder));
    else
        m_missing->setText(
            tr("%1 cannot be shown: %2 in %3 is not a picture that can be read.").arg(figure, file, folder));
    m_missing->show();
}
