#include "printing/layouts/SheetContext.h"

#include "printing/layouts/FormRows.h"

#include "sales/form/SalesState.h"
#include "sales/form/StoredHeader.h"
#include "sales/form/U_Vendas.h"
#include "sales/summaries/VendasSummaries.h"

#include "shell/Session.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"
#include "kit/report/RowSource.h"
#include "kit/text/Format.h"
#include "kit/ui/DocumentScope.h"
#include "kit/ui/RealEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace printing {

namespace {

// The row a data set stands on, as the old layouts read "the current row".
QVariantMap currentRowOf(const kit::db::DataSet& ds)
{
    if (!ds.isActive() || ds.isEmpty() || ds.recNo() < 0)
        return {};
    return kit::report::rowOf(ds, ds.recNo());
}

// The form's boxes by their component names; a box the form lacks reads
// empty.
class FormBoxes {
public:
    explicit FormBoxes(const QObject& form) : form_(form) {}
    QString text(const char* name) const
    {
        if (auto* e = form_.findChild<QLineEdit*>(QString::fromLatin1(name)))
            return e->text();
        if (auto* l = form_.findChild<QLabel*>(QString::fromLatin1(name)))
            return l->text();
        return {};
    }
    QString combo(const char* name) const
    {
        auto* c = form_.findChild<QComboBox*>(QString::fromLatin1(name));
        return c && c->currentIndex() >= 0 ? c->currentText() : QString();
    }
    kit::text::Money money(const char* name) const
    {
        auto* e = form_.findChild<kit::ui::RealEdit*>(QString::fromLatin1(name));
        return e ? e->money() : kit::text::Money();
    }
    double value(const char* name) const
    {
        auto* e = form_.findChild<kit::ui::RealEdit*>(QString::fromLatin1(name));
        return e ? e->value() : 0.0;
    }
    bool checked(const char* name) const
    {
        auto* b = form_.findChild<QAbstractButton*>(QString::fromLatin1(name));
        return b && b->isChecked();
    }

private:
    const QObject& form_;
};

}  // namespace

SheetContext SheetContext::fromSalesForm(sales::TF_Vendas& form)
{
    SheetContext c;
    c.work = &form.Transtemp;
    c.resumoModo = sales::U_Vendas.ResumoModo;

    SalesFaces& f = c.faces;
    const FormBoxes ui(form);
    f.pedido = ui.checked("RadioButton2");
    f.numero = ui.text("Edit1");
    f.data = ui.text("MaskEdit1");
    f.cliente = ui.text("Edit2");
    f.obra = ui.text("Edit18");
    f.vendedor = form.seller();
    f.arquiteto = form.architect();
    f.marketing = ui.combo("DBLookupComboBox3");
    f.ocultarMedidas = ui.checked("CheckBox9");
    f.ocultarQtdes = ui.checked("CheckBox11");
    f.ocultarUn = ui.checked("CheckBox12");
    // the stored header only of the document on screen: after "Novo" or
    // "Cancelar" the header may still stand on the document left
    if (form.documentScope().storedShown())
        f.header = currentRowOf(form.QY_MOVIMENTO);
    // The order's own rule items as the seller is altering them (typed in
    // their panel, stored by the next save), so the rules printed meanwhile
    // are the ones the panel shows.
    if (!f.header.isEmpty())
        f.header.insert(QStringLiteral("SERVICO"), sales::ruleItemsToSave(form));
    f.client = currentRowOf(form.Qy_Cliente);
    f.architect = rowShown(form.Qy_Arquiteto, QStringLiteral("DESCRICAO"), f.arquiteto);
    f.param = currentRowOf(form.Qy_Param);
    f.texts = currentRowOf(form.Qy_Texto);
    f.financa = currentRowOf(form.Qy_Financa);
    f.dolar = currentRowOf(form.Qy_Dolar).value(QStringLiteral("VALOR")).toDouble();
    f.euro = currentRowOf(form.Qy_Euro).value(QStringLiteral("VALOR")).toDouble();
    if (form.Qy_PRODUCAO.isActive()) {
        f.producao = kit::report::rowsOf(form.Qy_PRODUCAO);
    } else {
        // Opened from elsewhere than the print command: the order's own rows.
        kit::db::Transaction tr(form.database());
        f.producao = kit::report::queryRows(
            tr, QStringLiteral("select * from PRODUCAO where N_VENDA like :venda order by CODIGO"),
            QVariantMap{{QStringLiteral("venda"), QString(f.numero + QStringLiteral("/%"))}});
    }

    f.comissao = ui.money("RealEdit8");
    f.comissaoTexto = ui.text("RealEdit8");
    f.descontoPct = ui.value("RealEdit9");
    f.totalGeral = ui.money("RealEdit11");
    f.maoDeObra = ui.money("RealEdit12");
    f.valorDesconto = ui.money("RealEdit13");
    f.rtPct = ui.value("RealEdit16");
    f.ipi = ui.money("RealEdit23");
    f.colocacao = ui.money("RealEdit26");
    f.freteEntrega = ui.money("RealEdit46");
    f.label39 = ui.text("Label39");
    f.rtAcumulada = ui.money("RealEdit17");
    f.custoAdm = ui.value("CustoAdm");
    f.custoNoResumo = ui.checked("CheckBox56");

    c.session.user = form.user();
    if (shell::Session* s = shell::currentSession()) {
        c.session.company = currentRowOf(s->tEmpresa);
        c.session.param = currentRowOf(s->Qy_Param);
    }
    // Without the main window (a seat's tools, the tests) the records are
    // read as the session would have read them at start.
    if (c.session.company.isEmpty())
        c.session.company =
            firstRowOf(form.database(), QStringLiteral("select first 1 * from EMPRESA order by CODIGO"));
    if (c.session.param.isEmpty())
        c.session.param = firstRowOf(form.database(), QStringLiteral("select first 1 * from PARAM"));
    return c;
}

QString SheetContext::text(const QVariantMap& row, const char* column)
{
    return textOf(row, QString::fromLatin1(column));
}

bool SheetContext::controle(int pos) const
{
    return kit::text::charAt(text(faces.param, "CONTROLE"), pos) == u'V';
}

bool SheetContext::controle1(int pos) const
{
    return kit::text::charAt(text(faces.param, "CONTROLE1"), pos) == u'V';
}

QString reportLogoPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("LogoRel.jpg"));
}

sales::TF_Vendas* salesFormForSheets()
{
    return sales::F_Vendas.get();
}

}  // namespace printing
