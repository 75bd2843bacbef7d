// The dialogs only a command of another window opens (a button, a menu of
// that window, a search beside a box): each is built as its opener builds
// it, over the walk's session and a row of each kind it shows, and shown as
// its opener shows it, so the checks of every window reach it too.
#include "EveryWindow.h"

#include "access/U_Imagemx.h"
#include "access/maintenance/U_Correcao_os.h"
#include "access/maintenance/U_Corrigeos.h"
#include "access/maintenance/U_Cortabdes.h"
#include "access/maintenance/U_Lisfal.h"
#include "access/maintenance/U_Prunit.h"
#include "access/params/U_Textoorc.h"
#include "finance/banks/untBancoDados.h"
#include "finance/costcentres/untCentroCustoDados.h"
#include "finance/costcentres/untCentroCustoRelatorio.h"
#include "finance/costcentres/untCentroCustoSelecao.h"
#include "finance/lists/untReceberDados.h"
#include "finance/payables/U_Altlanc.h"
#include "finance/payablesc/untPagarBaixa.h"
#include "finance/payablesc/untPagarDados.h"
#include "finance/payablesc/untPagarDadosAdd.h"
#include "finance/payablesc/untPagarEstorno.h"
#include "finance/payablesc/untPesqPlanoContas.h"
#include "finance/receipts/U_Pesqrec.h"
#include "kit/db/DataSet.h"
#include "kit/db/Database.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/export/ExportDialog.h"
#include "kit/report/Preview.h"
#include "kit/report/Report.h"
#include "kit/ui/Modal.h"
#include "operations/installation/occurrences/U_Consbol.h"
#include "operations/measurement/U_Medicao.h"
#include "operations/measurement/U_Pesqclim.h"
#include "operations/measurement/U_Pesqmed.h"
#include "operations/production/U_PesqServico.h"
#include "operations/serviceorders/romaneio/U_Consped_and.h"
#include "printing/labels/U_Pesqproe.h"
#include "purchasing/common/PurchasingContext.h"
#include "purchasing/nfe/untCompraDados.h"
#include "purchasing/nfe/untCompraImportaXML.h"
#include "purchasing/purchases/U_Entra.h"
#include "purchasing/purchases/U_Pesqentra.h"
#include "purchasing/purchases/U_Pesqforc.h"
#include "registers/clients/U_Cadobra.h"
#include "registers/clients/U_Clientes.h"
#include "registers/clients/untCliente.h"
#include "registers/clients/untClienteConsultaCNPJ.h"
#include "registers/products/U_Pesqpro.h"
#include "registers/products/U_Produto.h"
#include "registers/suppliers/untFornecedor.h"
#include "registers/suppliers/untPesqFornecedor.h"
#include "reports/finance/situation/U_Situacao.h"
#include "sales/modules/U_Consped_mod.h"
#include "sales/modules/U_Pespro_md.h"
#include "shell/Dm.h"
#include "shell/U_Abertura.h"
#include "shell/check/untLogin.h"
#include "shell/check/untVerifica.h"
#include "shell/untHistoricoDados.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDate>

namespace apptest {

namespace {

// The rows the dialogs of one row open on: a payable, a purchase order with
// its item.
void addRows(kit::db::Database& db)
{
    // All four inserts share one transaction, so the payable and the purchase order with its item
    // appear together once it commits. The dialogs read the database through transactions of their
    // own and could not see the rows before that.
    kit::db::Transaction tr(db);
    // The keys are fixed because the openers name them: the payables dialogs below are built with
    // 1, the CODIGO of this CONTASP row. The order comes before its item, whose N_ENTRADA of 1
    // points at the ENTRADA row with CODIGO 1.
    for (const char* sql :
         {"insert into CONTASP (CODIGO, NOMFOR, DEBIT, DTLAN, DATAD, HIST) values (1, 'PEDREIRA', 100, "
          "'2024-03-01', '2024-03-05', 'CHAPAS')",
          "insert into ENTRADA (CODIGO, COD_FOR, FORNECEDOR, TIPO, APROVADO) values (1, 1, 'PEDREIRA', '2', 'OK')",
          "insert into ENTRADA1 (CODIGO, N_ENTRADA, COD_FOR, COD_PRO, PRODUTO, QTDE, VALOR, TIPO) values "
          "(1, 1, 1, 1, 'GRANITO', 10, 100, '2')"})
        kit::db::execute(tr, QString::fromLatin1(sql));
    tr.commit();
}

// A print of one line, for the preview every print command opens.
class OneLine : public kit::report::Report {
public:
    // The constructor does all the building, so a OneLine is ready to preview as soon as it is
    // declared. Its one label, 20 high, fits inside the title band of 30.
    OneLine()
    {
        title = QStringLiteral("Relação");
        addBand(kit::report::BandKind::Title, 30)->addLabel(QRectF(0, 0, 300, 20), QStringLiteral("Relação"));
    }
};

}  // namespace

// The rows go in first, then each dialog gets a call of show with its class name and an opener.
// The opener builds the dialog as a local, runs it modally and drops it on return, so one dialog
// is gone before the next one opens.
void EveryWindow::visitDialogsOfCommands(const Check& check)
{
    // This must come before the first opener, because several dialogs load row 1 when they are
    // built. The inserts carry fixed keys, so they belong to one visit of a database and not to
    // each dialog.
    addRows(db_);
    QWidget* main = main_.get();
    const registers::Context ctx = registers::currentContext();
    const purchasing::Context buying = purchasing::currentContext();
    const QDate today = QDate::currentDate();
    // The openers capture the context, the date and the main window by reference. They therefore
    // have to run before this function returns, and must not be stored for later.
    const auto show = [&](const char* name, const std::function<void()>& opener) {
        openWith(QString::fromLatin1(name), opener, check);
    };
    // The openers below hand their dialog to this one helper. Those that do not use it reach their
    // window through the program's own call or through a click on the button that opens it.
    const auto shown = [](QDialog& d) { kit::ui::execModal(d); };

    show("ExportDialog", [&] {
        kit::xport::ExportDialog d(main);
        shown(d);
    });
    show("PreviewDialog", [&] {
        OneLine print;
        kit::report::preview(print, main);
    });
    show("TF_Altlanc", [&] {
        finance::payables::TF_Altlanc d(main, ctx);
        shown(d);
    });
    show("TF_Cadobra", [&] {
        // the client the register stands on, its list open as it opens it
        registers::TF_Clientes clients(main, ctx);
        clients.show();
        // The dialog works on the query owned by the clients window, so that window is declared
        // first. Locals are destroyed in reverse order, and the dialog goes before the query it
        // uses.
        registers::TF_Cadobra d(clients.query(), main, ctx);
        shown(d);
    });
    show("TF_Consbol", [&] {
        operations::installation::TF_Consbol d(main, ctx);
        shown(d);
    });
    show("TF_Consped_and", [&] {
        operations::serviceorders::TF_Consped_and d(main, ctx);
        shown(d);
    });
    show("TF_Consped_mod", [&] {
        sales::modules::TF_Consped_mod d(main, ctx);
        shown(d);
    });
    show("TF_Pespro_md", [&] {
        sales::modules::TF_Pespro_md d(main, ctx);
        shown(d);
    });
    show("TF_Correcao_os", [&] {
        admin::maintenance::TF_Correcao_os d(main);
        shown(d);
    });
    show("TF_Corrigeos", [&] {
        admin::maintenance::TF_Corrigeos d(main);
        shown(d);
    });
    show("TF_Cortabdes", [&] {
        admin::maintenance::TF_Cortabdes d(main);
        shown(d);
    });
    show("TF_Lisfal", [&] {
        admin::maintenance::TF_Lisfal d(main);
        shown(d);
    });
    show("TF_Prunit", [&] {
        // The dialog takes the user's code as a number. Qt's toInt gives 0 for a text that is not
        // a number, so a session with such a code would open it for user 0.
        admin::maintenance::TF_Prunit d(main, ctx.userCode.toInt());
        shown(d);
    });
    show("TF_Entra", [&] {
        purchasing::purchases::TF_Entra d(buying, purchaseOrder_, main);
        shown(d);
    });
    show("TF_Pesqentra", [&] {
        purchasing::purchases::TF_Pesqentra d(buying, main);
        shown(d);
    });
    show("TF_Pesqforc", [&] {
        purchasing::purchases::TF_Pesqforc d(buying, main);
        shown(d);
    });
    show("TF_Pesqmatf", [&] {
        purchasing::purchases::TF_Pesqmatf d(buying, main);
        shown(d);
    });
    show("TF_Imagemx", [&] {
        admin::TF_Imagemx d(main);
        shown(d);
    });
    show("TF_Pesqclim", [&] {
        // The agenda is built but not shown, since the search needs only its pointer. It has to
        // outlive the search, which is why it is declared before it.
        operations::measurement::TF_Medicao agenda(main, ctx);
        operations::measurement::TF_Pesqclim d(&agenda, QStringLiteral("TF_Pesqclim"));
        shown(d);
    });
    show("TF_Pesqmed", [&] {
        operations::measurement::TF_Medicao agenda(main, ctx);
        operations::measurement::TF_Pesqmed d(&agenda, QStringLiteral("TF_Pesqmed"));
        shown(d);
    });
    show("TF_Pesqpro", [&] {
        // over the products register open, as its "&Pesquisa" finds it: the
        // search puts the register on the row chosen, listing that row's
        // kind (every kind listed here, so both rows show)
        registers::TF_Produto products(main, ctx);
        products.show();
        // Showing a window leaves events in the queue. They are handled here, so that the products
        // register has finished opening before the search is built over its rules.
        QCoreApplication::processEvents();
        registers::TF_Pesqpro d(&products.rules(), &products, ctx);
        shown(d);
        products.close();
    });
    show("TF_Pesqproe", [&] {
        // The search reports the chosen row through this callback. No row is wanted here, so the
        // callback takes the map and does nothing with it.
        printing::TF_Pesqproe d(
            main, [](const QVariantMap&) {}, ctx);
        shown(d);
    });
    show("TF_Pesqrec", [&] {
        finance::receipts::TF_Pesqrec d(ctx.database(), main);
        shown(d);
    });
    show("TF_Situacao", [&] {
        // The opener fills in the period that the situation window would be given: the last thirty
        // days up to today. With today at 31/03/2024, from is 01/03/2024. Both texts are formatted
        // from the same dates, so the printed period cannot differ from the one queried.
        reports::situation::SituacaoContext c;
        c.db = &ctx.database();
        c.company = ctx.companyName;
        c.today = today;
        c.from = today.addDays(-30);
        c.to = today;
        c.fromText = c.from.toString(QStringLiteral("dd/MM/yyyy"));
        c.toText = c.to.toString(QStringLiteral("dd/MM/yyyy"));
        reports::situation::TF_Situacao d(c, main);
        shown(d);
    });
    show("TF_Textoorc", [&] {
        admin::params::TF_Textoorc d(main);
        shown(d);
    });
    show("TfrmBancoDados", [&] {
        finance::banks::TfrmBancoDados d(*dm_, true, main);
        shown(d);
    });
    show("TfrmCentroCustoDados", [&] {
        finance::costcentres::TfrmCentroCustoDados d(ctx.database(), {}, true, main);
        shown(d);
    });
    show("TfrmCentroCustoRelatorio", [&] {
        finance::costcentres::TfrmCentroCustoRelatorio d(ctx.database(), today.addDays(-30), today, main);
        shown(d);
    });
    show("TfrmCentroCustoSelecao", [&] {
        finance::costcentres::TfrmCentroCustoSelecao d(ctx.database(), main);
        shown(d);
    });
    show("TfrmClienteConsultaCNPJ", [&] {
        registers::TfrmClienteConsultaCNPJ d(dm_->qrCliente, QString(), main);
        shown(d);
    });
    // "Adicionar" of the list: the dialog edits the row the list appended.
    show("TfrmClienteDados", [&] {
        // No dialog is built here. Clicking the list's own button runs the code that appends the
        // row and opens the dialog on it, so the list must be shown first and its button must keep
        // the object name btnAdicionar, by which findChild looks it up.
        registers::TfrmCliente list(main, ctx);
        list.show();
        list.findChild<QAbstractButton*>(QStringLiteral("btnAdicionar"))->click();
    });
    show("TfrmCompraDados", [&] {
        purchasing::nfe::TfrmCompraDados d(buying, std::nullopt, true, main);
        shown(d);
    });
    show("TfrmCompraImportaXML", [&] {
        purchasing::nfe::TfrmCompraImportaXML d(buying, main);
        shown(d);
    });
    show("TfrmFornecedorDados", [&] {
        // This follows the same route as the clients list: the dialog is reached through the add
        // button, over the row that the list itself prepares.
        registers::TfrmFornecedor list(main, ctx);
        list.show();
        list.findChild<QAbstractButton*>(QStringLiteral("btnAdicionar"))->click();
    });
    show("TfrmHistoricoDados", [&] {
        shell::TfrmHistoricoDados d(main);
        shown(d);
    });
    // the check every start runs, before the login: over a database it
    // already brought up to date it finds nothing to do
    show("TfrmVerifica", [&] { shell::showDatabaseCheck(db_); });
    show("TfrmLogin", [&] {
        shell::TfrmLogin d(ctx.database(), main);
        shown(d);
    });
    show("TfrmPagarBaixa", [&] {
        // The 1 is the CODIGO of the payable that addRows stored. The data and reversal dialogs
        // further down open on the same row.
        finance::payablesc::TfrmPagarBaixa d(ctx, 1, today, main);
        shown(d);
    });
    show("TfrmPagarDados", [&] {
        finance::payablesc::TfrmPagarDados d(ctx, 1, true, main);
        shown(d);
    });
    show("TfrmPagarDadosAdd", [&] {
        finance::payablesc::TfrmPagarDadosAdd d(ctx, today, main);
        shown(d);
    });
    show("TfrmPagarEstorno", [&] {
        finance::payablesc::TfrmPagarEstorno d(ctx, 1, today, main);
        shown(d);
    });
    show("TfrmPesqFornecedor", [&] {
        registers::TfrmPesqFornecedor d(ctx, main);
        shown(d);
    });
    show("TfrmPesqPlanoContas", [&] {
        finance::payablesc::TfrmPesqPlanoContas d(ctx.database(), main);
        shown(d);
    });
    show("TfrmPesqServico", [&] {
        // A value-initialized line stands in for the production line that the search would
        // otherwise start from, so it opens with nothing filled in beforehand.
        operations::production::TfrmPesqServico d(operations::production::PcpLine{}, ctx, main);
        shown(d);
    });
    show("TfrmReceberDados", [&] {
        // The dialog edits the data set it is given by reference, and the data set reads through
        // the transaction. The order of declaration keeps both alive until the dialog is gone. No
        // commit follows, as the visit only looks at the window.
        kit::db::Transaction tr(ctx.database());
        kit::db::DataSet receivable(tr);
        receivable.setSql(QStringLiteral("select * from CONTASR"));
        receivable.open();
        finance::lists::TfrmReceberDados d(receivable, main);
        shown(d);
    });
}

}  // namespace apptest
