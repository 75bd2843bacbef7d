/*
 * Lists the COMICOLO rows of the work order typed and moves the current one, or all of them, to an
 * installer picked from the active ones. OkClick has to find rows before ConfirmaClick will write,
 * since it fills both the grid and the installer box. The grid's dataset stays on the dialog's own
 * transaction, while reading the installers and writing the change each use a short one. The rows
 * are read again after a successful write.
 */
#include "operations/installation/U_Altcolo.h"

#include "ui_U_Altcolo.h"

#include "operations/installation/InstallerChange.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace operations::installation {

using kit::ui::prompts;

TF_Altcolo::TF_Altcolo(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent),
      ui(std::make_unique<Ui::TF_Altcolo>()),
      ctx_(ctx),
      tr_(std::make_unique<kit::db::Transaction>(ctx.database()))
{
    ui->setupUi(this);
    Edit1 = ui->Edit1;
    DBGrid1 = ui->DBGrid1;
    DBLookupComboBox1 = ui->DBLookupComboBox1;
    CheckBox1 = ui->CheckBox1;
    BitBtn1 = ui->BitBtn1;
    BitBtn2 = ui->BitBtn2;
    BitBtn3 = ui->BitBtn3;
    Qy_Comicolo = new kit::db::DataSet(*tr_, this);
    auto* model = new kit::db::DataSetModel(Qy_Comicolo, DBGrid1);
    auto c = [](const char* field, const char* title, int width, const char* format = "") {
        return kit::db::GridColumn{QLatin1String(field), QString::fromUtf8(title), width, QLatin1String(format)};
    };
    // Several titles differ from their field: CODCOL is headed CODIGO, CLIENTE is headed AMBIENTE
    // and NOMCLI is headed CLIENTE. The row's key, the field CODIGO, has no column, though
    // ConfirmaClick reads it from the dataset.
    model->setColumns({c("NUMOS", "NUMOS", 70), c("VENDA", "VENDA", 60), c("CODCOL", "CODIGO", 50),
                       c("COLOCADOR", "COLOCADOR", 160), c("CLIENTE", "AMBIENTE", 120),
                       c("METRAGEM", "METRAGEM", 70, "#,##0.00"), c("NOMCLI", "CLIENTE", 180),
                       c("HISTORICO", "HISTORICO", 200), c("DATA", "DATA", 80, "dd/MM/yyyy")});
    DBGrid1->setDataSetModel(model);
    kit::ui::onClicked(BitBtn3, this, &TF_Altcolo::OkClick);
    kit::ui::onClicked(BitBtn1, this, &TF_Altcolo::ConfirmaClick);
    kit::ui::onClicked(BitBtn2, this, [this] { close(); });
    kit::ui::installEnterNavigation(this);
}

// Defined here because the header only forward-declares the types held by the unique_ptr members,
// and deleting them needs the full types.
TF_Altcolo::~TF_Altcolo() = default;

void TF_Altcolo::OkClick()
{
    Qy_Comicolo->close();
    Qy_Comicolo->setSql(QStringLiteral("select * from COMICOLO where NUMOS = :n order by CODIGO"));
    Qy_Comicolo->bind(QStringLiteral("n"), Edit1->text().trimmed());
    Qy_Comicolo->open();
    // Emptied before the test below, so a work order not found leaves no installer of an earlier
    // search to choose.
    DBLookupComboBox1->clear();
    if (Qy_Comicolo->isEmpty()) {
        prompts().information(kWorkOrderNotFound);
        return;
    }
    kit::db::Transaction tr(ctx_.database());
    kit::db::Query q(tr, QStringLiteral("select CODIGO, NOME from TERCERIZADO where ATIVO is null order by NOME"));
    for (q.open(); !q.eof(); q.next())
        DBLookupComboBox1->addItem(q.field(QStringLiteral("NOME")).asString(),
                                   q.field(QStringLiteral("CODIGO")).asInt());
    // Qt makes the first item added to an empty box current. Clearing that forces a deliberate
    // choice, which ConfirmaClick checks by the index.
    DBLookupComboBox1->setCurrentIndex(-1);
}

void TF_Altcolo::ConfirmaClick()
{
    // The isActive test covers "Confirma" pressed before any search was made.
    if (!Qy_Comicolo->isActive() || Qy_Comicolo->isEmpty()) {
        prompts().information(kWorkOrderNotFound);
        return;
    }
    if (DBLookupComboBox1->currentIndex() < 0) {
        prompts().information(QStringLiteral("Escolha o colocador que substituirá o atual."));
        return;
    }
    // The code travels as the item's data and the name as its text, both set in OkClick, so
    // TERCERIZADO is not read again.
    const Installer to{DBLookupComboBox1->currentData().toInt(), DBLookupComboBox1->currentText()};
    QList<int> rows;
    // "All" means the rows as listed: one entered for the work order after the list was read is
    // not moved.
    if (CheckBox1->isChecked()) {
        for (int r = 0; r < Qy_Comicolo->recordCount(); ++r)
            rows << Qy_Comicolo->fieldAt(r, QStringLiteral("CODIGO")).asInt();
    } else {
        rows << Qy_Comicolo->field(QStringLiteral("CODIGO")).asInt();
    }
    kit::db::Transaction tr(ctx_.database());
    // The current row's key was taken above, before refresh reads the list again. When the write
    // fails, the grid stays as it was.
    if (kit::ui::writeOrTell(tr, [&] { moveWorkOrderCredits(tr, ctx_, rows, to); }))
        Qy_Comicolo->refresh();
}

}  // namespace operations::installation
