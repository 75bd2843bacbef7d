// What the summary and the companion sheets of a sales document read, copied
// when the sheet is made: the sales form's faces (document boxes, totals,
// the rows its data sets stand on), the session's records (company, the
// parameter record as loaded at start, the user) and the transaction in
// which the user's work rows are read. A sheet only reads it; the form's
// cursors and edits stay as they are.
//
//   SheetContext ctx = SheetContext::fromSalesForm(*sales::F_Vendas);
//   TF_Resumo layout(ctx);
//   kit::report::preview(layout, owner);
//
// Tests fill one by hand (their own transaction, the faces they need).
#pragma once

#include "kit/report/Preview.h"
#include "kit/text/Money.h"

#include <QDialog>
#include <QString>
#include <QVariantMap>
#include <QVector>

namespace kit::db {
class Transaction;
}
namespace sales {
class TF_Vendas;
}

namespace printing {

// The sales form as the sheets see it (component names in the comments).
struct SalesFaces {
    bool pedido = false;          // RadioButton2 "Pedido"
    QString numero;               // Edit1
    QString data;                 // MaskEdit1, "dd/mm/yyyy"
    QString cliente;              // Edit2, the client name as typed
    QString obra;                 // Edit18, the work site
    QString vendedor;             // DBLookupComboBox1, as shown
    QString arquiteto;            // DBLookupComboBox2, as shown ("" when none)
    QString marketing;            // DBLookupComboBox3, the marketing modality as shown
    bool ocultarMedidas = false;  // CheckBox9 "Medidas"
    bool ocultarQtdes = false;    // CheckBox11 "Qtdes."
    bool ocultarUn = false;       // CheckBox12 "Un."

    QVariantMap header;             // QY_MOVIMENTO: the stored header, empty for a new document
    QVariantMap client;             // Qy_Cliente: the document's client
    QVariantMap architect;          // Qy_Arquiteto: the chosen architect's row
    QVariantMap param;              // Qy_Param: the form's copy of PARAM
    QVariantMap texts;              // Qy_Texto: TEXTOS
    QVariantMap financa;            // Qy_Financa: the financing row (I1 … I6)
    double dolar = 0;               // Qy_Dolar.VALOR, the current quote
    double euro = 0;                // Qy_Euro.VALOR
    QVector<QVariantMap> producao;  // Qy_PRODUCAO, every row

    kit::text::Money comissao;       // RealEdit8 "Comissão"
    QString comissaoTexto;           // RealEdit8 as the form shows it
    double descontoPct = 0;          // RealEdit9 "Desconto (%)"
    kit::text::Money totalGeral;     // RealEdit11 "Total Geral:"
    kit::text::Money maoDeObra;      // RealEdit12, the hidden labour amount
    kit::text::Money valorDesconto;  // RealEdit13 "Valor do Desc.:"
    double rtPct = 0;                // RealEdit16 "Comissão - Arquiteto (%)"
    kit::text::Money ipi;            // RealEdit23 "IPI"
    kit::text::Money colocacao;      // RealEdit26 "COLOCAÇÃO:"
    kit::text::Money freteEntrega;   // RealEdit46, the delivery freight
    QString label39;                 // Label39: the architect's commission as shown
    kit::text::Money rtAcumulada;    // RealEdit17: the items' running RT, which Label39 shows
    double custoAdm = 0;             // CustoAdm: production person-minutes
    bool custoNoResumo = false;      // CheckBox56 "Custo no Resumo"
};

// The main window's session records.
struct SessionFaces {
    int user = 0;         // the user's code as the work rows carry it
    QVariantMap company;  // tEmpresa: the EMPRESA row
    QVariantMap param;    // Qy_Param: PARAM as loaded at start
};

struct SheetContext {
    kit::db::Transaction* work = nullptr;  // where the work rows are read
    SalesFaces faces;
    SessionFaces session;
    QString resumoModo;  // the summary kind ("" behaves as "1")

    // The live sales form, its work-row transaction and the session (or, with
    // no session open, the records read afresh).
    static SheetContext fromSalesForm(sales::TF_Vendas& form);

    // A text column of a record ("" when absent or null).
    static QString text(const QVariantMap& row, const char* column);
    QString companyCnpj() const { return text(session.company, "CNPJ"); }
    bool isCustomer(const char* cnpj) const { return companyCnpj() == QLatin1String(cnpj); }
    // A switch of the sales form's parameter copy is "V" (1-based).
    bool controle(int pos) const;
    bool controle1(int pos) const;
};

// "LogoRel.jpg" in the program's folder.
QString reportLogoPath();

// The sales form the sheets print from (null while it is not open).
sales::TF_Vendas* salesFormForSheets();

// The opener a sheet is registered with: built from the live sales form and
// shown in the modal preview, owned by the caller.
template <class Layout>
int showSheet(QWidget* owner)
{
    sales::TF_Vendas* form = salesFormForSheets();
    if (!form)
        return QDialog::Rejected;
    const SheetContext ctx = SheetContext::fromSalesForm(*form);
    Layout layout(ctx);
    return kit::report::preview(layout, owner) ? QDialog::Accepted : QDialog::Rejected;
}

}  // namespace printing
