#include "selftest/SummaryDialog.h"

#include "platform/PrintoutDelivery.h"
#include "selftest/SummaryPrintout.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// A wrong answer's row stands out, so that the student sees at once which ones to look at again.
const QColor kWrongRow(255, 224, 224);
} // namespace

SummaryDialog::SummaryDialog(const TestSummary &test, Printer &printer, Messages &messages, QWidget *parent)
    : QDialog(parent), m_test(test) {
    setObjectName(QStringLiteral("dlgSummary"));
    setWindowTitle(tr("Test summary"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(summaryHeading(m_test).join(u'\n'), this);
    heading->setObjectName(QStringLiteral("lblSummary"));
    heading->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(heading);

    const QStringList columns = summaryColumns();
    auto *table =
        new QTableWidget(static_cast<int>(m_test.questions.size()), static_cast<int>(columns.size()), this);
    table->setObjectName(QStringLiteral("tblSummary"));
    table->setAccessibleName(tr("Questions of the test"));
    table->setHorizontalHeaderLabels(columns);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int row = 0; row < table->rowCount(); ++row) {
        const AnsweredQuestion &question = m_test.questions[row];
        const QStringList texts = summaryRow(question, row + 1);
        for (int column = 0; column < texts.size(); ++column) {
            auto *item = new QTableWidgetItem(texts[column]);
            if (!question.correct)
                item->setBackground(kWrongRow);
            table->setItem(row, column, item);
        }
    }
    table->resizeColumnsToContents();
    // The equation and the numbers break onto further lines rather than widen the table past the
    // screen; every row then shows whole.
    table->setWordWrap(true);
    for (const auto &[column, widest] : {std::pair{1, 300}, {2, 240}, {3, 240}})
        table->setColumnWidth(column, std::min(table->columnWidth(column), widest));
    table->resizeRowsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *print = buttons->addButton(tr("Print"), QDialogButtonBox::ActionRole);
    print->setObjectName(QStringLiteral("cmdPrintSummary"));
    QPushButton *close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("cmdCloseSummary"));
    connect(print, &QPushButton::clicked, this, [this, &printer, &messages] {
        deliverPrintout(printer, messages, [this] { return summaryPrintout(m_test); });
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);

    const int tableWidth = table->horizontalHeader()->length() + 2 * table->frameWidth();
    const int tableHeight =
        table->horizontalHeader()->height() + table->verticalHeader()->length() + 2 * table->frameWidth();
    table->setMinimumSize(tableWidth, std::min(tableHeight, 520));
}
