// A box takes no more than its columns hold, in every window, under the
// shop's default records, a customer firm's (whose observations take 330
// characters) and print model 7 (whose observations are a memo without
// limit): each box the kit's table lists takes no more than the narrowest of
// its columns whose rows hold then, as the window shows it; and every other
// box of text a window has (a line edit, the text of a list one may type
// into, a memo), with a limit of its own or none, is bound to its field or
// known here to write no column (a search, a filter, a code or number looked
// up, a password, a value only printed). A box of text in neither list fails
// the walk: whoever adds a box that a save writes lists it with its columns
// in the kit's table. A box bound to a data set's field takes no more than
// the field holds, whatever limit the form gave it, and no less: it shows
// and keeps whole what the field holds.
#include "EveryWindow.h"

#include "kit/db/DataSet.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/BoxColumns.h"
#include "kit/ui/BoxLimit.h"
#include "kit/ui/DataLink.h"
#include "kit/ui/Modal.h"
#include "kit/ui/RealEdit.h"
#include "support/DbFixture.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QTextEdit>
#include <algorithm>

namespace {

// The boxes of text that write no column, window by window.
struct NoColumn {
    const char* window;
    const char* boxes;  // separated by blanks
    const char* why;
};

const NoColumn kNoColumn[] = {
    {"ExportDialog", "edFile", "the file exported"},
    {"TF_Agencol", "Edit1 Edit2", "installer and client searches"},
    {"TF_Agenda_IN", "Edit1", "the addressee's code, refused unless a user's"},
    {"TF_Altcaixa", "Edit1", "search"},
    {"TF_Altcolo", "Edit1", "search"},
    {"TF_Arqlog", "Edit1", "search in the log"},
    {"TF_Arqmorto", "Edit1 Edit2", "searches"},
    {"TF_Arqmortor", "Edit1 Edit2", "searches"},
    {"TF_Boletim", "Edit1 Edit2 Edit7", "order and client numbers looked up; the phones printed only"},
    {"TF_Cadcheq", "Edit8 Edit9 Edit10", "order number; searches"},
    {"TF_Cadcheq", "Edit1", "client code looked up"},
    {"TF_Chequepre", "Edit1", "search"},
    {"TF_Clientes", "Edit2", "the municipality search"},
    {"TF_Consbol", "Edit1 Edit2", "searches"},
    {"TF_Consped", "Edit1 Edit2 Edit12", "searches"},
    {"TF_Consped_and", "Edit1 Edit2", "searches"},
    {"TF_Consped_cq", "Edit1 Edit2", "searches"},
    {"TF_Consped_mdf", "Edit1 Edit2 Edit10", "searches"},
    {"TF_Consped_mod", "Edit1 Edit2", "searches"},
    {"TF_Consped_rm", "Edit1 Edit2", "searches"},
    {"TF_Consvenda", "Edit1 Edit2", "searches"},
    {"TF_ContasP", "Edit1", "search"},
    {"TF_ContasP", "Edit6", "order number"},
    {"TF_ContasP", "Edit7", "number of instalments"},
    {"TF_Corcomi", "Edit1", "the order shown"},
    {"TF_Correcao_os", "Edit1", "order number"},
    {"TF_Corrigeos", "Edit1", "order number"},
    {"TF_Cortabdes", "Memo1", "the correction's log"},
    {"TF_Cpinst", "Edit1", "order number"},
    {"TF_Ctarec", "Edit1 Edit2", "searches"},
    {"TF_DOS", "Edit1 Edit2", "searches"},
    {"TF_Destch", "Edit3", "search"},
    {"TF_Destch", "Edit2", "search"},
    {"TF_DistRtc", "Edit1 Edit2 Edit3 Edit4 Edit5 Edit6", "searches"},
    {"TF_Entra", "Edit2", "order number"},
    {"TF_Entra", "Memo1", "not stored, as the receipt keeps it"},
    {"TF_Estoque", "Edit1", "search"},
    {"TF_Excel", "Edit1", "the sheet's file"},
    {"TF_ExcelKv", "Edit1", "the sheet's file"},
    {"TF_ExcelKv", "Edit4", "hidden: this firm's products are of line \"2\""},
    {"TF_ExcelQD", "Edit1", "the sheet's file"},
    {"TF_ExcelQD", "Edit4", "hidden: this firm's products are of line \"2\""},
    {"TF_Excels", "Edit1", "the sheet's file"},
    {"TF_Excluped", "Edit1 Edit2", "searches"},
    {"TF_Excluped_mod", "Edit1", "search"},
    {"TF_Excluped_rm", "Edit1 Edit2", "searches"},
    {"TF_Extras", "Edit1 Edit3", "order and client numbers"},
    {"TF_Financa", "Edit1 Edit2", "a range of amounts"},
    {"TF_Imagem", "Edit1 Edit2", "searches"},
    {"TF_Imagem_mod", "Edit1 Edit2", "searches"},
    {"TF_Impetia", "Edit35 Edit36 Edit37", "printed on the label only"},
    {"TF_Impetio", "Memo1", "printed on the labels only"},
    {"TF_Lancol", "Edit1 Edit2", "searches"},
    {"TF_Lancolos", "Edit1 Edit2", "searches"},
    {"TF_Lanrea", "Edit1 Edit2", "client and order numbers"},
    {"TF_Lanrec", "Edit1 Edit2", "client and order numbers"},
    {"TF_Lisfal", "Edit1 Edit2", "a range of numbers"},
    {"TF_Marcos", "Edit1 Edit2", "the order searched; the room marked"},
    {"TF_Mdcontas", "Edit9", "the old code looked up"},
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
    {"TF_Pesqrec", "Edit1 Edit2", "search"},
    {"TF_Pestroca", "Edit1", "search"},
    {"TF_Pgarqui", "Edit3", "the architect's code, looked up"},
    {"TF_Pgarqui", "Edit9", "password"},
    {"TF_Pgvende", "Edit3", "the seller's code, looked up"},
    {"TF_Pgvende", "Edit9", "password"},
    {"TF_PlconD", "Edit1", "search"},
    {"TF_PlconDG", "Edit1", "search"},
    {"TF_Produca", "Edit1", "search"},
    {"TF_Provenda", "Edit1", "search"},
    {"TF_Recebimento", "Edit1 Edit2", "searches"},
    {"TF_Recibos", "Edit1", "the client's code, looked up"},
    {"TF_Relan", "Edit1 Edit2", "searches"},
    {"TF_Reland", "Edit1 Edit2", "searches"},
    {"TF_Relcolo", "Edit1 Edit2", "installer searched; order number"},
    {"TF_Relcolo", "Memo1", "printed only"},
    {"TF_Relcre", "ComboBox1", "a revenue chosen from the list, looked up"},
    {"TF_Relctap", "Edit1", "search"},
    {"TF_Relexarque", "Edit1", "the architect's code, looked up"},
    {"TF_Relexarque", "Memo1", "printed only"},
    {"TF_Relextraven", "Edit1", "the seller's code, looked up"},
    {"TF_Relobra", "Edit1 Edit2", "searches"},
    {"TF_Relsai", "Edit1 Edit2", "searches"},
    {"TF_Sql", "Edit1 Edit2 Edit8", "the console's code; the builder's text; the list's file"},
    {"TF_Sql", "ComboBox1 ComboBox2 ComboBox3 ComboBox4 ComboBox6", "the console's choices"},
    {"TF_Sql", "Memo1", "the console's statement"},
    {"TF_Transfere", "Edit1 Edit2", "the account's code, looked up"},
    {"TF_Trocac", "Edit1", "search"},
    {"TF_Usuario", "DBEdit2", "password, kept as its hash"},
    {"TF_Vendas", "Edit9 Edit24 Edit26 Edit29 Edit43 Edit44 Edit45 Edit46 Edit61",
     "password; the material replaced, shown; codes looked up; searches"},
    {"TF_Vendas", "Edit21", "the room copied, chosen"},
    {"TF_Vendas", "Edit28", "the room whose material is replaced, chosen"},
    {"TF_Vendas", "Edit39", "the room repriced, chosen"},
    {"TF_Vendas", "Edit56", "a budget number"},
    {"TF_Vendas", "Edit7", "password"},
    {"TF_Vendas_mod", "Edit34", "group code"},
    {"TF_Vendas_rm", "Edit1", "the O.S. number shown"},
    {"TF_Vendas_rm", "Memo4", "the client's materials, printed only"},
    {"TF_Vendas_rmd", "Edit1", "the O.S. number shown"},
    {"TF_Vendas_rmd", "Memo4", "the client's materials, printed only"},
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
    {"frmHistorico", "cmbUsuario", "filter"},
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

// The records a walk runs under: each changes what a box of the table
// reaches (a firm whose observations are longer, a print model whose
// observations are a memo).
struct Records {
    const char* name;
    const char* change;  // the statement that sets them; none: as the program starts
};

const Records kRecords[] = {
    {"Default", nullptr},
    {"Firm19", "update EMPRESA set CNPJ = '90.000.019/0001-19'"},
    {"PrintModel7", "update PARAM set N_DIAS_LIM = 7"},
};

// What the catalogue says a column is.
struct ColumnKind {
    bool exists = false;
    int width = 0;  // characters of a text column; 0 for a memo (no limit) or any other kind
    bool text = false;
};

class BoxColumnsTest : public testsupport::DbTest, public ::testing::WithParamInterface<Records> {
protected:
    ColumnKind kind(const QString& table, const QString& column)
    {
        const QString key = table + u'.' + column;
        if (auto it = kinds_.find(key); it != kinds_.end())
            return *it;
        ColumnKind k;
        kit::db::Transaction tr(db(), kit::db::EndAction::Rollback);
        kit::db::Query q(tr, QStringLiteral("select f.RDB$FIELD_TYPE, f.RDB$FIELD_SUB_TYPE, "
                                            "coalesce(f.RDB$CHARACTER_LENGTH, f.RDB$FIELD_LENGTH) "
                                            "from RDB$RELATION_FIELDS rf join RDB$FIELDS f "
                                            "on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                                            "where rf.RDB$RELATION_NAME = :t and rf.RDB$FIELD_NAME = :c"));
        q.bind(QStringLiteral("t"), table).bind(QStringLiteral("c"), column);
        q.open();
        if (!q.eof()) {
            k.exists = true;
            const int type = q.field(0).asInt();
            // 14 char, 37 varchar, 261 blob (sub-type 1: text)
            if (type == 14 || type == 37) {
                k.text = true;
                k.width = q.field(2).asInt();
            } else if (type == 261 && q.field(1).asInt() == 1) {
                k.text = true;
            }
        }
        kinds_.insert(key, k);
        return k;
    }

private:
    QHash<QString, ColumnKind> kinds_;
};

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

// The boxes of text a user types into: line edits (not a number, a date or
// a mask, not a spin box's), lists one may type into, memos; none hidden by
// the form (filled by it), read-only or nameless.
QList<QWidget*> textBoxes(QDialog& form)
{
    QList<QWidget*> boxes;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->isHidden())
            continue;
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (qobject_cast<kit::ui::RealEdit*>(e) || !e->inputMask().isEmpty() || e->isReadOnly())
                continue;
            if (qobject_cast<QComboBox*>(e->parentWidget()) || qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
                continue;
            boxes << w;
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (c->isEditable() && c->lineEdit() && !c->lineEdit()->isReadOnly())
                boxes << w;
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
            if (!p->isReadOnly())
                boxes << w;
        } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
            if (!t->isReadOnly())
                boxes << w;
        }
    }
    return boxes;
}

TEST_P(BoxColumnsTest, EveryBoxTakesNoMoreThanItsColumnsHold)
{
    if (GetParam().change)
        exec(QString::fromLatin1(GetParam().change));
    apptest::EveryWindow walk(db());
    QStringList tooLong, tooShort, unlisted, missing;
    QSet<QString> seen;
    int windows = 0;
    int boxes = 0;
    walk.visitEverything([&](const QString&, QDialog& form) {
        ++windows;
        // by the name the kit knows the window by, as it limits its boxes
        const QString name = kit::ui::formName(form);
        for (const kit::ui::BoxColumn* c = kit::ui::boxColumnsBegin(); c != kit::ui::boxColumnsEnd(); ++c) {
            if (name != QLatin1String(c->window))
                continue;
            const QString where = name + u'.' + QLatin1String(c->box);
            const QString column = QLatin1String(c->table) + u'.' + QLatin1String(c->column);
            seen << where;
            QWidget* box = form.findChild<QWidget*>(QLatin1String(c->box));
            const ColumnKind k = kind(QLatin1String(c->table), QLatin1String(c->column));
            if (!box)
                missing << where + QStringLiteral(": no such box");
            else if (!k.exists || !k.text)
                missing << where + QStringLiteral(": ") + column + QStringLiteral(" is no text column");
            else if (k.width > 0 && kit::ui::boxColumnHolds(db(), *c) && kit::ui::boxLimit(box) > k.width)
                tooLong << where + QStringLiteral(" takes %1, %2 holds %3")
                                       .arg(kit::ui::boxLimit(box) == kit::ui::kNoBoxLimit
                                                ? QStringLiteral("any length")
                                                : QString::number(kit::ui::boxLimit(box)))
                                       .arg(column)
                                       .arg(k.width);
        }
        for (const NoColumn& n : kNoColumn)
            if (name == QLatin1String(n.window))
                for (const QString& b : QString::fromLatin1(n.boxes).split(u' ', Qt::SkipEmptyParts)) {
                    seen << name + u'.' + b;
                    if (!form.findChild<QWidget*>(b))
                        missing << name + u'.' + b + QStringLiteral(": no such box");
                }
        const QList<kit::ui::DataLink*> links = form.findChildren<kit::ui::DataLink*>();
        // A box bound to a field takes no more than the field holds: a
        // limit of the form's own (its .ui's) wider than the column, which the
        // link keeps, would let the user type what the data set then cuts. A
        // box with no limit of its own takes the column's from the link.
        for (const kit::ui::DataLink* l : links)
            for (QLineEdit* e : form.findChildren<QLineEdit*>()) {
                if (!l->binds(e) || !l->dataSet() || qobject_cast<kit::ui::RealEdit*>(e))
                    continue;
                const QString field = l->fieldOf(e);
                const kit::db::ColumnInfo* info = l->dataSet()->columnInfo(field);
                const int limit = kit::ui::boxLimit(e);
                if (info && info->charLength > 0 && limit != kit::ui::kNoBoxLimit && limit > info->charLength)
                    tooLong << name + u'.' + e->objectName() +
                                   QStringLiteral(" (bound) takes %1, %2 holds %3")
                                       .arg(limit)
                                       .arg(info->relation.isEmpty() ? field : info->relation + u'.' + info->column)
                                       .arg(info->charLength);
                // Narrower than the field, the box shows a longer stored
                // text cut (the line edit keeps no more than its limit), and
                // a change of any other letter stores it cut.
                if (info && info->charLength > 0 && e->inputMask().isEmpty() && limit < info->charLength)
                    tooShort << name + u'.' + e->objectName() +
                                    QStringLiteral(" (bound) takes %1, %2 holds %3")
                                        .arg(limit)
                                        .arg(info->relation.isEmpty() ? field : info->relation + u'.' + info->column)
                                        .arg(info->charLength);
            }
        for (QWidget* w : textBoxes(form)) {
            ++boxes;
            if (std::any_of(links.begin(), links.end(), [w](const kit::ui::DataLink* l) { return l->binds(w); }))
                continue;
            if (!listed(name, w->objectName()) && !writesNoColumn(name, w->objectName()))
                unlisted << name + u'.' + w->objectName() +
                                (kit::ui::boxLimit(w) == kit::ui::kNoBoxLimit
                                     ? QString()
                                     : QStringLiteral(" (takes %1)").arg(kit::ui::boxLimit(w)));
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
    tooLong.removeDuplicates();
    tooShort.removeDuplicates();
    unlisted.removeDuplicates();
    missing.removeDuplicates();
    RecordProperty("windows", windows);
    RecordProperty("boxes", boxes);
    EXPECT_EQ(tooLong, QStringList{}) << tooLong.join(u'\n').toStdString();
    EXPECT_EQ(tooShort, QStringList{}) << "bound boxes narrower than their fields:\n"
                                       << tooShort.join(u'\n').toStdString();
    EXPECT_EQ(unlisted, QStringList{}) << "boxes of text with no column named:\n" << unlisted.join(u'\n').toStdString();
    EXPECT_EQ(missing, QStringList{}) << missing.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Records, BoxColumnsTest, ::testing::ValuesIn(kRecords),
                         [](const ::testing::TestParamInfo<Records>& i) { return std::string(i.param.name); });

}  // namespace
