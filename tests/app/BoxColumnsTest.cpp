// A box takes no more than its column holds, in every window: each box the
// kit's table lists takes no more than its column's width as the window
// shows, and every other box of free text a window has either takes a width
// of its own (bound to its field, or kept short by the form) or is known here
// to write no column (a search, a filter, a code or number looked up, a path,
// a password, a value only shown). A box of free text that is in neither list
// fails the walk: whoever adds a box that a save writes lists it with its
// column in the kit's table.
#include "EveryWindow.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"
#include "kit/ui/BoxColumns.h"
#include "kit/ui/DataLink.h"
#include "kit/ui/Modal.h"
#include "kit/ui/RealEdit.h"
#include "support/DbFixture.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QHash>
#include <QLineEdit>
#include <QSet>
#include <algorithm>

namespace {

// The free-text boxes that write no column, window by window.
struct NoColumn {
    const char* window;
    const char* boxes;  // separated by blanks
    const char* why;
};

const NoColumn kNoColumn[] = {
    {"ExportDialog", "edFile", "the file exported"},
    {"TF_Agencol", "Edit1 Edit2", "installer and client searches"},
    {"TF_Altcaixa", "Edit1", "search"},
    {"TF_Altcolo", "Edit1", "search"},
    {"TF_Arqlog", "Edit1", "search in the log"},
    {"TF_Arqmorto", "Edit1 Edit2", "searches"},
    {"TF_Arqmortor", "Edit1 Edit2", "searches"},
    {"TF_Boletim", "Edit1 Edit2 Edit7", "order and client numbers looked up; the phones printed only"},
    {"TF_Cadcheq", "Edit8 Edit9 Edit10", "order number; searches"},
    {"TF_Clientes", "Edit1 Edit2", "the sheet's title; the municipality search"},
    {"TF_Consbol", "Edit1 Edit2", "searches"},
    {"TF_Consped", "Edit1 Edit2 Edit12", "searches"},
    {"TF_Consped_and", "Edit1 Edit2", "searches"},
    {"TF_Consped_cq", "Edit1 Edit2", "searches"},
    {"TF_Consped_mdf", "Edit1 Edit2 Edit10", "searches"},
    {"TF_Consped_mod", "Edit1 Edit2", "searches"},
    {"TF_Consped_rm", "Edit1 Edit2", "searches"},
    {"TF_Consvenda", "Edit1 Edit2", "searches"},
    {"TF_ContasP", "Edit1", "search"},
    {"TF_Corcomi", "Edit1", "the order shown"},
    {"TF_Correcao_os", "Edit1", "order number"},
    {"TF_Corrigeos", "Edit1", "order number"},
    {"TF_Cpinst", "Edit1", "order number"},
    {"TF_Ctarec", "Edit1 Edit2", "searches"},
    {"TF_DOS", "Edit1 Edit2", "searches"},
    {"TF_Destch", "Edit3", "search"},
    {"TF_DistRtc", "Edit1 Edit2 Edit3 Edit4 Edit5 Edit6", "searches"},
    {"TF_Entra", "Edit2", "order number"},
    {"TF_Estoque", "Edit1", "search"},
    {"TF_Excel", "Edit1", "the sheet's file"},
    {"TF_ExcelKv", "Edit1", "the sheet's file"},
    {"TF_ExcelQD", "Edit1", "the sheet's file"},
    {"TF_Excels", "Edit1", "the sheet's file"},
    {"TF_Excluped", "Edit1 Edit2", "searches"},
    {"TF_Excluped_mod", "Edit1", "search"},
    {"TF_Excluped_rm", "Edit1 Edit2", "searches"},
    {"TF_Extras", "Edit1 Edit3", "order and client numbers"},
    {"TF_Financa", "Edit1 Edit2", "a range of amounts"},
    {"TF_Imagem", "Edit1 Edit2", "searches"},
    {"TF_Imagem_mod", "Edit1 Edit2", "searches"},
    {"TF_Lancol", "Edit1 Edit2", "searches"},
    {"TF_Lancolos", "Edit1 Edit2", "searches"},
    {"TF_Lanrea", "Edit1 Edit2", "client and order numbers"},
    {"TF_Lanrec", "Edit1 Edit2", "client and order numbers"},
    {"TF_Lisfal", "Edit1 Edit2", "a range of numbers"},
    {"TF_Marcos", "Edit1 Edit2", "the order searched; the room marked"},
    {"TF_Mdireta1", "Edit1 Edit2 Edit3", "a range of birthdays"},
    {"TF_Movestoque", "Edit1 Edit2 Edit3", "searches"},
    {"TF_Ordentr", "Edit1 Edit2", "searches"},
    {"TF_Ordprod", "Edit1 Edit2", "searches"},
    {"TF_PCP_Inicio", "Edit1 Edit2 Edit3 Edit4", "searches"},
    {"TF_PCP_Rela", "Edit4", "search"},
    {"TF_Parametro", "edtANOF edtANOI edtNPARC", "numbers"},
    {"TF_Pescliven", "Edit1 Edit2", "searches"},
    {"TF_Pescliven1", "Edit1", "search"},
    {"TF_Pespro", "Edit1 Edit2 Edit3 Edit5 Edit6", "searches"},
    {"TF_Pespro_and", "Edit1 Edit2 Edit3 Edit5 Edit6", "searches"},
    {"TF_Pespro_md", "Edit1 Edit2 Edit3 Edit5 Edit6", "searches"},
    {"TF_Pesqclim", "Edit1", "search"},
    {"TF_Pesqentra", "Edit1 Edit2 Edit3", "searches"},
    {"TF_Pesqforc", "Edit1", "search"},
    {"TF_Pesqmatf", "Edit1", "search"},
    {"TF_Pesqmed", "Edit1 Edit2", "searches"},
    {"TF_Pesqpro", "Edit1", "search"},
    {"TF_Pesqprod1", "Edit1", "search"},
    {"TF_Pesqproe", "Edit1", "search"},
    {"TF_Pestroca", "Edit1", "search"},
    {"TF_PlconD", "Edit1", "search"},
    {"TF_PlconDG", "Edit1", "search"},
    {"TF_Produca", "Edit1", "search"},
    {"TF_Provenda", "Edit1", "search"},
    {"TF_Recebimento", "Edit1 Edit2", "searches"},
    {"TF_Relan", "Edit1 Edit2", "searches"},
    {"TF_Reland", "Edit1 Edit2", "searches"},
    {"TF_Relcolo", "Edit1 Edit2", "installer searched; order number"},
    {"TF_Relctap", "Edit1", "search"},
    {"TF_Relobra", "Edit1 Edit2", "searches"},
    {"TF_Relsai", "Edit1 Edit2", "searches"},
    {"TF_Sql", "Edit1 Edit2 Edit8", "the console's code; the builder's text; the list's file"},
    {"TF_Trocac", "Edit1", "search"},
    {"TF_Vendas", "Edit9 Edit24 Edit26 Edit29 Edit43 Edit44 Edit45 Edit46 Edit61",
     "password; the material replaced, shown; codes looked up; searches"},
    {"TF_Vendas_mod", "Edit34", "group code"},
    {"TF_Vendas_rm", "Edit1", "the O.S. number shown"},
    {"TF_Vendas_rmd", "Edit1", "the O.S. number shown"},
    {"TfrmCompraDados",
     "edtCOMCHAVENFEDV edtCOMMODELONFE edtCOMSERIENFE edtCOMNOTABASEICMS edtCOMNOTABASEICMSST edtCOMNOTADESC "
     "edtCOMNOTAFRETE edtCOMNOTAIPI edtCOMNOTASEGURO edtCOMNOTATOTALNFE edtCOMNOTAVALORICMS edtCOMNOTAVALORICMSST "
     "edtFORCODIGO",
     "numbers and amounts; the supplier's code"},
    {"TfrmLogin", "edtSenha", "password"},
    {"frmBanco", "edtNome", "search"},
    {"frmCentroCusto", "edtDescricao", "search"},
    {"frmCentroCustoConta", "edtDescricao", "search"},
    {"frmCentroCustoDados", "edtNivel", "a number"},
    {"frmCentroCustoSelecao", "edtDescricao", "search"},
    {"frmCliente", "edtNome", "search"},
    {"frmClienteConsultaCNPJ", "edtCaptcha", "the captcha"},
    {"frmCompra", "edtDocumento edtNomeFornecedor", "filters"},
    {"frmConfig", "edtANOF edtANOI edtNPARC edtTabDef", "numbers"},
    {"frmFornecedor", "edtNome", "search"},
    {"frmHistorico", "edtHistorico edtLocal", "filters"},
    {"frmPagar", "edtCompetencia edtDocumento edtNomeFornecedor edtObservacao", "filters"},
    {"frmPagarDados", "dbPedido edtClassificacao edtCodFornecedor edtCodigo edtParcelas edtPlanoContas",
     "order number; values shown"},
    {"frmPagarDadosAdd", "edtCodFornecedor edtPedido", "numbers"},
    {"frmPesqFornecedor", "edtNome", "search"},
    {"frmPesqPlanoContas", "edtDescricao", "search"},
    {"frmPesqServico", "edtServico", "search"},
    {"frmReceber", "edtNomeCliente edtValorFim edtValorIni", "filters"},
    {"frmReceberDados", "edtCompetencia edtDataPagamento edtDocumento edtFormaPgto edtHistorico edtValor edtValorPago",
     "values shown: receiving is the collection's"},
    {"frmRelChapasVendidas", "edtNumeroLote", "filter"},
};

class BoxColumnsTest : public testsupport::DbTest {
protected:
    // The width the database gives the column, read from a statement on it.
    int width(const QString& table, const QString& column)
    {
        kit::db::Transaction tr(db(), kit::db::EndAction::Rollback);
        kit::db::DataSet ds(tr);
        ds.setSql(QStringLiteral("select %1 from %2 where 1 = 0").arg(column, table));
        try {
            ds.open();
        } catch (const std::exception&) {
            return 0;
        }
        const kit::db::ColumnInfo* info = ds.columnInfo(column);
        return info ? info->charLength : 0;
    }
};

QLineEdit* textBox(QDialog& form, const char* name)
{
    QWidget* w = form.findChild<QWidget*>(QLatin1String(name));
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(w);
}

// A box of free text a user types: not a number, a date or a mask, not the
// text of a list or a spin box, not hidden by the form (filled by it), and
// with no width of its own.
bool unlimitedTextBox(const QLineEdit* e)
{
    if (qobject_cast<const kit::ui::RealEdit*>(e) || !e->inputMask().isEmpty())
        return false;
    if (qobject_cast<QComboBox*>(e->parentWidget()) || qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
        return false;
    return !e->isHidden() && e->maxLength() == QLineEdit().maxLength();
}

bool listed(const QString& window, const QString& box)
{
    for (const kit::ui::BoxColumn* c = kit::ui::boxColumnsBegin(); c != kit::ui::boxColumnsEnd(); ++c)
        if (window == QLatin1String(c->window) && box == QLatin1String(c->box))
            return true;
    return false;
}

bool writesNoColumn(const QString& window, const QString& box)
{
    for (const NoColumn& n : kNoColumn)
        if (window == QLatin1String(n.window) &&
            QString::fromLatin1(n.boxes).split(u' ', Qt::SkipEmptyParts).contains(box))
            return true;
    return false;
}

TEST_F(BoxColumnsTest, EveryBoxTakesNoMoreThanItsColumnHolds)
{
    apptest::EveryWindow walk(db());
    QStringList tooLong, unlisted, missing;
    QSet<QString> seen;
    walk.visitEverything([&](const QString&, QDialog& form) {
        // by the name the kit knows the window by, as it limits its boxes
        const QString name = kit::ui::formName(form);
        for (const kit::ui::BoxColumn* c = kit::ui::boxColumnsBegin(); c != kit::ui::boxColumnsEnd(); ++c) {
            if (name != QLatin1String(c->window))
                continue;
            const QString where = name + u'.' + QLatin1String(c->box);
            seen << where;
            QLineEdit* box = textBox(form, c->box);
            const int w = width(QLatin1String(c->table), QLatin1String(c->column));
            if (!box)
                missing << where + QStringLiteral(": no such box");
            else if (w == 0)
                missing << where + QStringLiteral(": %1.%2 is no text column").arg(c->table, c->column);
            else if (box->maxLength() > w)
                tooLong << where + QStringLiteral(" takes %1, %2.%3 holds %4")
                                       .arg(box->maxLength())
                                       .arg(QLatin1String(c->table), QLatin1String(c->column))
                                       .arg(w);
        }
        for (const NoColumn& n : kNoColumn)
            if (name == QLatin1String(n.window))
                for (const QString& b : QString::fromLatin1(n.boxes).split(u' ', Qt::SkipEmptyParts)) {
                    seen << name + u'.' + b;
                    if (!form.findChild<QLineEdit*>(b))
                        missing << name + u'.' + b + QStringLiteral(": no such box");
                }
        const QList<kit::ui::DataLink*> links = form.findChildren<kit::ui::DataLink*>();
        for (QLineEdit* e : form.findChildren<QLineEdit*>()) {
            if (!unlimitedTextBox(e) || e->objectName().isEmpty() || e->isReadOnly())
                continue;
            if (std::any_of(links.begin(), links.end(), [e](const kit::ui::DataLink* l) { return l->binds(e); }))
                continue;
            if (!listed(name, e->objectName()) && !writesNoColumn(name, e->objectName()))
                unlisted << name + u'.' + e->objectName();
        }
    });
    for (const kit::ui::BoxColumn* c = kit::ui::boxColumnsBegin(); c != kit::ui::boxColumnsEnd(); ++c)
        if (!seen.contains(QLatin1String(c->window) + u'.' + QLatin1String(c->box)))
            missing << QLatin1String(c->window) + u'.' + QLatin1String(c->box) +
                           QStringLiteral(": window never opened");
    for (const NoColumn& n : kNoColumn)
        for (const QString& b : QString::fromLatin1(n.boxes).split(u' ', Qt::SkipEmptyParts))
            if (!seen.contains(QLatin1String(n.window) + u'.' + b))
                missing << QLatin1String(n.window) + u'.' + b + QStringLiteral(": window never opened");
    unlisted.removeDuplicates();
    EXPECT_EQ(tooLong, QStringList{}) << tooLong.join(u'\n').toStdString();
    EXPECT_EQ(unlisted, QStringList{}) << "boxes of free text with no width and no column:\n"
                                       << unlisted.join(u'\n').toStdString();
    EXPECT_EQ(missing, QStringList{}) << missing.join(u'\n').toStdString();
}

}  // namespace
