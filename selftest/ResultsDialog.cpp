#include "selftest/ResultsDialog.h"

#include "library/EquationType.h"
#include "selftest/PercentChart.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

ResultsDialog::ResultsDialog(const QString &name, const ResultsRecord::PastTests &past, QWidget *parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("dlgResults"));
    setWindowTitle(tr("Results of %1").arg(name));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    QString note = past.tests.isEmpty() ? tr("No finished test of %1 is recorded yet.").arg(name)
                                        : tr("The tests of %1, the newest last.").arg(name);
    if (past.unreadable > 0)
        note +=
            u' ' + tr("%n line(s) of the record hold no test and are left out.", nullptr, past.unreadable);
    auto *heading = new QLabel(note, this);
    heading->setObjectName(QStringLiteral("lblResults"));
    heading->setWordWrap(true);
    layout->addWidget(heading);

    QList<int> percents;
    auto *table = new QTableWidget(static_cast<int>(past.tests.size()), 7, this);
    table->setObjectName(QStringLiteral("tblResults"));
    table->setAccessibleName(tr("Your tests"));
    table->setHorizontalHeaderLabels({tr("Date and time"), tr("Questions"), tr("Correct"), tr("Wrong"),
                                      tr("Percent"), tr("Types"), tr("Wrong questions")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int row = 0; row < table->rowCount(); ++row) {
        const ResultsRecord::PastTest &test = past.tests[row];
        const QStringList texts{
            test.finished,
            QString::number(test.questions),
            QString::number(test.correct),
            QString::number(test.wrong),
            QString::number(test.percent),
            shownTypeCaptions(test.types.split(QStringLiteral("; "))).join(QStringLiteral("; ")),
            test.wrongKeys};
        for (int column = 0; column < texts.size(); ++column)
            table->setItem(row, column, new QTableWidgetItem(texts[column]));
        percents.append(test.percent);
    }
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    table->scrollToBottom();
    layout->addWidget(table, 1);
    layout->addWidget(new PercentChart(percents, this));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
    resize(760, 520);
}
