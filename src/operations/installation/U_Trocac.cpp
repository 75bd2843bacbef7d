/*
 * Moves an installer account row of a sales order to another installer. Leaving the order box
 * loads both grids: the COMICOLO rows of that order and the full list of installers. ConfirmaClick
 * then takes the current row of each grid, asks for confirmation and calls moveCredit. The grids
 * read through tr_, which lives as long as the dialog, while each change gets a short transaction
 * of its own, so the entries are refreshed after a successful move.
 */
#include "operations/installation/U_Trocac.h"

#include "ui_U_Trocac.h"

#include "operations/installation/InstallerChange.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/AskedRow.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"

#include <QLineEdit>
#include <QPushButton>

namespace operations::installation {

using kit::ui::prompts;

namespace {

// The title is decoded as UTF-8 and may carry accents; field and format are read as Latin-1 and
// should stay plain ASCII. An empty format means none was asked for.
kit::db::GridColumn trocacCol(const char* field, const char* title, int width, const char* format = "")
{
    return {QLatin1String(field), QString::fromUtf8(title), width, QLatin1String(format)};
}

}  // namespace

TF_Trocac::TF_Trocac(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent),
      ui(std::make_unique<Ui::TF_Trocac>()),
      ctx_(ctx),
      tr_(std::make_unique<kit::db::Transaction>(ctx.database()))
{
    ui->setupUi(this);
    Edit1 = ui->Edit1;
    DBGrid1 = ui->DBGrid1;
    DBGrid2 = ui->DBGrid2;
    BitBtn1 = ui->BitBtn1;
    BitBtn2 = ui->BitBtn2;
    // Both datasets start closed and without SQL; Edit1Exit supplies it once a valid order number
    // is entered.
    Qy_Comicolo = new kit::db::DataSet(*tr_, this);
    Qy_Terc = new kit::db::DataSet(*tr_, this);
    auto* credits = new kit::db::DataSetModel(Qy_Comicolo, DBGrid1);
    credits->setColumns({trocacCol("CODIGO", "CODIGO", 60), trocacCol("VENDA", "VENDA", 60),
                         trocacCol("CODCOL", "CODCOL", 50), trocacCol("COLOCADOR", "COLOCADOR", 160),
                         trocacCol("CLIENTE", "DESCR.", 140), trocacCol("DATA", "DATA", 80, "dd/MM/yyyy"),
                         trocacCol("DEBIT", "DEBIT", 70, "#,##0.00"), trocacCol("CREDI", "CREDI", 70, "#,##0.00"),
                         trocacCol("HISTORICO", "HISTORICO", 200), trocacCol("METRAGEM", "METRAGEM", 70, "#,##0.00"),
                         trocacCol("I_VENDA", "I_VENDA", 60), trocacCol("COPINS", "COPINS", 80),
                         trocacCol("CODEMP", "CODEMP", 50)});
    DBGrid1->setDataSetModel(credits);
    auto* installers = new kit::db::DataSetModel(Qy_Terc, DBGrid2);
    installers->setColumns({trocacCol("CODIGO", "CODIGO", 60), trocacCol("NOME", "NOME", 260)});
    DBGrid2->setDataSetModel(installers);

    kit::ui::onExit(Edit1, this, &TF_Trocac::Edit1Exit);
    kit::ui::onClicked(BitBtn1, this, &TF_Trocac::ConfirmaClick);
    kit::ui::onClicked(BitBtn2, this, [this] { close(); });
    kit::ui::installEnterNavigation(this);
}

TF_Trocac::~TF_Trocac() = default;

// An empty box or an unreadable number returns before either query is touched, so the grids keep
// the rows of the last order read.
void TF_Trocac::Edit1Exit()
{
    const QString text = Edit1->text().trimmed();
    if (text.isEmpty())
        return;
    const std::optional<int> order = kit::text::parseInt(text);
    if (!order) {
        prompts().information(QStringLiteral("Informe um número de pedido válido."));
        return;
    }
    // Closed first because the statement is replaced, then bound before opening, as the query
    // needs :v. Ordering by CODIGO keeps the entries in a steady sequence across refreshes.
    Qy_Comicolo->close();
    Qy_Comicolo->setSql(QStringLiteral("select * from COMICOLO where VENDA = :v order by CODIGO"));
    Qy_Comicolo->bind(QStringLiteral("v"), *order);
    Qy_Comicolo->open();
    // The installers are reread with every valid order, so one registered in the meantime can be
    // picked up without reopening the dialog, as far as tr_ sees it.
    Qy_Terc->close();
    Qy_Terc->setSql(QStringLiteral("Select * from  TERCERIZADO order by NOME"));
    Qy_Terc->open();
}

void TF_Trocac::ConfirmaClick()
{
    // Tests isActive as well as isEmpty because neither dataset has been opened until a first
    // valid order is entered. The entry is checked before the installer, so with nothing loaded
    // the user is told about the entry.
    if (!Qy_Comicolo->isActive() || Qy_Comicolo->isEmpty()) {
        prompts().information(QStringLiteral("Não há lançamento de colocação para trocar."));
        return;
    }
    if (!Qy_Terc->isActive() || Qy_Terc->isEmpty()) {
        prompts().information(QStringLiteral("Escolha o colocador que substituirá o atual."));
        return;
    }
    // The entry and the installer shown when asked are the ones changed.
    const Installer to{Qy_Terc->field(QStringLiteral("CODIGO")).asInt(),
                       Qy_Terc->field(QStringLiteral("NOME")).asString()};
    // Turns true only if the callback runs and writeOrTell reports success; otherwise the grid is
    // not reread.
    bool moved = false;
    kit::ui::actOnAskedRow(
        kit::ui::AskedRow(*Qy_Comicolo, {QStringLiteral("CODIGO")}, {Qy_Comicolo->value(QStringLiteral("CODIGO"))}),
        QStringLiteral("Confirma a Alteração?"), [&](const kit::ui::AskedRow& asked) {
            // The code comes from the row captured for the question, not from the grid's current
            // row, which may have moved while the question was open.
            const int credit = asked.key(QStringLiteral("CODIGO")).toInt();
            // Separate from tr_, so the write can be committed or rolled back without ending the
            // transaction the grids read through.
            kit::db::Transaction tr(ctx_.database());
            moved = kit::ui::writeOrTell(tr, [&] { moveCredit(tr, credit, to); });
        });
    if (moved)
        Qy_Comicolo->refresh();
}

}  // namespace operations::installation
