/*
 * Gives the print commands their inputs from the sales form and holds its controls still during a
 * print. Parameters, items and receivables come through the form's data sets or the caller's
 * transaction, while PrintButtonsHold records the control states when built, changes them in hold
 * and puts them back in release.
 */
#include "printing/dispatch/FormPrintSupport.h"

#include "printing/dispatch/PrintWorkTables.h"

#include "sales/form/U_Vendas.h"
#include "ui_U_Vendas.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/DocumentScope.h"

#include <exception>

namespace printing {

QString formParam(const sales::TF_Vendas& f, const char* column)
{
    const kit::db::DataSet& p = f.Qy_Param;
    const QString c = QString::fromLatin1(column);
    // A closed or empty record and a missing column all give an empty text, which formSwitch takes
    // as off and a toInt on it turns into 0.
    if (!p.isActive() || p.isEmpty() || !p.hasField(c))
        return {};
    return p.field(c).asString().trimmed();
}

bool formSwitch(const sales::TF_Vendas& f, const char* column)
{
    return formParam(f, column) == QLatin1String("1");
}

QVector<QVariantMap> documentItemsOf(const sales::TF_Vendas& f, kit::db::Transaction& tr)
{
    const PrintWorkTables tables(tr, f.user());
    const int all = kit::db::scalar(tr, QStringLiteral("select count(*) from X_MOVITEMP where USUARIO = :usuario"),
                                    {{QStringLiteral("usuario"), f.user()}})
                        .toInt();
    // Equal counts are taken to mean the list holds all the user's items. With 3 rows listed of 8
    // stored, the 8 are read from the table instead.
    if (f.tMovitemp.isActive() && f.tMovitemp.recordCount() == all)
        return PrintWorkTables::itemsOf(f.tMovitemp);
    return tables.items(PrintWorkTables::ItemOrder::ByRoomSet);
}

void openWorkRows(kit::db::DataSet& ds, const char* table, const char* order, int user)
{
    ds.close();
    // Table and order are spliced in as plain text, so they must be names fixed in the code; only
    // the user's code is bound.
    ds.setSql(QStringLiteral("select * from %1 where USUARIO = :usuario order by %2")
                  .arg(QLatin1String(table), QLatin1String(order)));
    ds.bind(QStringLiteral("usuario"), user);
    ds.open();
}

int printedDocumentCode(const sales::TF_Vendas& f)
{
    // the receivables of the stored document on screen, of none after
    // "Novo" or "Cancelar"
    if (f.documentScope().storedShown())
        return f.QY_MOVIMENTO.field(QStringLiteral("CODIGO")).asInt();
    return 0;
}

void openReceivables(sales::TF_Vendas& f)
{
    f.Qy_ContasR.close();
    // By instalment number, so the first row is the down payment (SEQU 0)
    // whatever order the receivables were written in; 99 is no instalment.
    f.Qy_ContasR.setSql(
        QStringLiteral("select * from CONTASR where C_VENDA = :venda and SEQU <> 99 order by SEQU, CODIGO"));
    // With no stored document on screen the code is 0, so reopening also drops the receivables of
    // the one shown before.
    f.Qy_ContasR.bind(QStringLiteral("venda"), printedDocumentCode(f));
    f.Qy_ContasR.open();
}

PrintButtonsHold::PrintButtonsHold(sales::TF_Vendas& f)
    : f_(f),
      model_(f.ui->DBGrid1->dataSetModel()),
      exceptions_(std::uncaught_exceptions()),
      consult_(f.ui->BitBtn5->isEnabled()),
      print_(f.ui->BitBtn6->isEnabled()),
      preview_(f.ui->bt_Orcamento->isEnabled()),
      fill_(f.ui->BitBtn11->isEnabled())
{}

PrintButtonsHold::~PrintButtonsHold()
{
    // Releases only while an exception raised after construction unwinds, for instance a count of
    // 0 then and 1 now. On a normal end the caller must call release itself.
    if (std::uncaught_exceptions() > exceptions_)
        release();
}

void PrintButtonsHold::hold()
{
    f_.ui->BitBtn11->setEnabled(false);
    f_.ui->bt_Orcamento->setEnabled(false);
    f_.ui->BitBtn6->setEnabled(false);
    f_.ui->DBGrid1->setDataSetModel(nullptr);
}

void PrintButtonsHold::release()
{
    f_.ui->BitBtn6->setText(QStringLiteral("Imprimir"));
    f_.ui->BitBtn5->setEnabled(consult_);
    f_.ui->DBGrid1->setDataSetModel(model_);
    f_.ui->BitBtn11->setEnabled(fill_);
    f_.ui->Panel7->hide();
    f_.ui->bt_Orcamento->setEnabled(preview_);
    f_.ui->BitBtn6->setEnabled(print_);
}

}  // namespace printing
