/*
 * Builds one check box per counter source and one edit per counter, fills the edits from the
 * stored row on the first show, and hands the ticked numbers and hand-typed values to
 * rebuildCounters. The text last loaded into each edit is kept as a baseline, and a difference
 * from it is what marks a counter as typed.
 */
#include "access/maintenance/U_Codificacao.h"
#include "kit/ui/EnterNavigation.h"

#include "ui_U_Codificacao.h"

#include "access/maintenance/CounterRebuild.h"
#include "kit/ui/Actions.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/RealEdit.h"
#include "shell/Dm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

namespace admin::maintenance {

TF_Codificacao::TF_Codificacao(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TF_Codificacao>())
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    auto* grid = new QGridLayout(ui->boxes);
    int row = 0;
    const QVector<CounterSource>& sources = counterSources();
    for (int i = 0; i < sources.size(); ++i) {
        auto* box = new QCheckBox(sources.at(i).caption);
        // Names and ticked numbers start at 1 while the list starts at 0: sources.at(0) is Ck1.
        box->setObjectName(QStringLiteral("Ck%1").arg(i + 1));
        box->setChecked(true);
        boxes_ << box;
        grid->addWidget(box, row, 0);
        for (const QString& column : sources.at(i).counters) {
            auto* edit = new kit::ui::RealEdit;
            edit->setObjectName(QStringLiteral("edt") + column);
            edit->setDecimals(0);
            edit->setAlignment(Qt::AlignRight);
            edit->setFixedWidth(110);
            edits_.insert(column, edit);
            grid->addWidget(new QLabel(column), row, 1);
            // The row advances per counter, not per box: a box with two counters takes two rows,
            // its caption beside the first.
            grid->addWidget(edit, row++, 2);
        }
    }
    kit::ui::onClicked(ui->BitBtn1, this, &TF_Codificacao::BitBtn1Click);
    kit::ui::onClicked(ui->BitBtn2, this, [this] { close(); });
}

TF_Codificacao::~TF_Codificacao() = default;

QCheckBox* TF_Codificacao::box(int n) const
{
    // A number outside the list, such as 0, gives a null pointer.
    return boxes_.value(n - 1);
}

void TF_Codificacao::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_)
        return;
    shown_ = true;
    kit::ui::guarded([this] { showStored(); });
}

void TF_Codificacao::showStored()
{
    const QMap<QString, QVariant> stored = storedCounters(shell::dm->database());
    for (auto it = edits_.begin(); it != edits_.end(); ++it) {
        // A counter that is null or absent from the row shows as 0.
        it.value()->setValue(stored.value(it.key()).toDouble());
        // Taken back from the edit after setValue, so the baseline has the edit's own formatting
        // and an untouched edit compares equal.
        shownText_.insert(it.key(), it.value()->text());
    }
}

void TF_Codificacao::BitBtn1Click()
{
    QSet<int> ticked;
    for (int i = 0; i < boxes_.size(); ++i)
        if (boxes_.at(i)->isChecked())
            ticked.insert(i + 1);
    // a counter typed by hand goes with the row the run writes
    QMap<QString, qint64> typed;
    for (auto it = edits_.begin(); it != edits_.end(); ++it)
        if (it.value()->text() != shownText_.value(it.key()))
            typed.insert(it.key(), qRound64(it.value()->value()));
    if (ticked.isEmpty())
        return;  // nothing to write: what was typed waits for a run that writes
    rebuildCounters(shell::dm->database(), ticked, typed);
    // Reloading shows the rebuilt values and renews the baseline; without it, the values just
    // typed would count as typed again on the next run.
    showStored();
}

}  // namespace admin::maintenance
