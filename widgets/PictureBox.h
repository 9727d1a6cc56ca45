#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

// Shows a picture unscaled from its top-left corner, cut off at the box's edges.
class PictureBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString fileName READ fileName)

public:
    explicit PictureBox(QWidget *parent = nullptr);

    // Loads the picture file; false (and an empty box) when it is missing or unreadable.
    bool load(const QString &path);
    // Shows a picture that was made rather than loaded; `fileName` stays empty.
    void setPicture(const QPixmap &picture);
    void clear();

    const QString &fileName() const { return m_fileName; }
    const QPixmap &picture() const { return m_picture; }
    void setBackground(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
    QString m_fileName;
};
