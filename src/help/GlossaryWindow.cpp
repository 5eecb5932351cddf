/*
 * Shows the glossary's terms in a list beside the meaning of the current one. The constructor
 * fixes the order of the rows from the context text, and Order then maps each row of TermList to
 * an entry of Terms. A change of the current row calls ShowMeaning, which fills MeaningLabel. The
 * rows must therefore stay in the order in which they were added.
 */
#include "GlossaryWindow.h"

#include "components/Accessibility.h"
#include "platform/FontLook.h"
#include "platform/Palette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

constexpr QSize WindowSize{620, 400};

} // namespace

// Terms is a copy, so the caller's glossary need not outlive the window.
GlossaryWindow::GlossaryWindow(const Glossary &glossary, const QString &context, QWidget *parent)
    : QDialog(parent), Terms(glossary), Order(glossary.OrderFor(context)), TermList(new QListWidget(this)),
      MeaningLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("frmTerimler"));
    setWindowTitle(QStringLiteral("Terimler — VELOR"));
    SetWhiteBackground(this);
    setFont(MakeFont({u"Tahoma", 13, false, false, clBlack}));
    // These are the entries OrderFor put in front, so their count tells where the bold rows end:
    // with 3 used terms, rows 0 to 2 are bold.
    const std::size_t used = Terms.UsedIn(context).size();
    auto *hint = new QLabel(used > 0 ? QStringLiteral("Burada geçen terimler başta, kalın yazılıdır. Esc kapatır.")
                                     : QStringLiteral("Bir terim seçin; anlamı yanında yazar. Esc kapatır."),
                            this);
    hint->setObjectName(QStringLiteral("lTerimIpucu"));
    hint->setWordWrap(true);
    TermList->setObjectName(QStringLiteral("lbTerimler"));
    TermList->setAccessibleName(QStringLiteral("Terimler"));
    for (std::size_t at = 0; at < Order.size(); ++at) {
        const GlossaryEntry &entry = Terms.Entries()[static_cast<std::size_t>(Order[at])];
        // Creating the item with the list as its parent appends it, which keeps its row equal to
        // its place in Order.
        auto *item = new QListWidgetItem(entry.Term, TermList);
        // A screen reader reads the term with its meaning as the list moves.
        item->setData(Qt::AccessibleTextRole, entry.Term + QStringLiteral(": ") + entry.Meaning);
        if (at < used) {
            QFont bold = TermList->font();
            bold.setBold(true);
            item->setFont(bold);
        }
    }
    MeaningLabel->setObjectName(QStringLiteral("lAnlami"));
    MeaningLabel->setWordWrap(true);
    MeaningLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    MeaningLabel->setTextFormat(Qt::PlainText);
    SetTextColor(MeaningLabel, clNavy);
    MeaningLabel->setMinimumWidth(360);
    auto *columns = new QHBoxLayout;
    columns->addWidget(TermList, 2);
    columns->addWidget(MeaningLabel, 3);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addLayout(columns);
    resize(WindowSize);
    // Connected before the first row is chosen, so that choosing it also fills in the meaning.
    connect(TermList, &QListWidget::currentRowChanged, this, &GlossaryWindow::ShowMeaning);
    TermList->setCurrentRow(0);
    TermList->setFocus(Qt::OtherFocusReason);
}

void GlossaryWindow::ShowMeaning(int row)
{
    // The list reports row -1 when no item is current; the meaning shown last then stays.
    if (row < 0 || row >= static_cast<int>(Order.size()))
        return;
    const GlossaryEntry &entry = Terms.Entries()[static_cast<std::size_t>(Order[static_cast<std::size_t>(row)])];
    MeaningLabel->setText(entry.Term + QStringLiteral("\n\n") + entry.Meaning);
    MeaningLabel->setAccessibleName(MeaningLabel->text());
}
