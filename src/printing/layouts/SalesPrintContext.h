// What the budget and order layouts read of the document being printed, taken
// once when the layout is made: the sales form's boxes and totals (by their
// component names), the rows its data sets stand on (header, client,
// architect, seller, the order's first receivable), the parameter and text
// records, the company record of the session and the user's code. The layout
// never touches the form again, so the form's cursors and its edits stay as
// they were; the user's work rows it reads with queries of its own.
//
// Tests fill one by hand; the program takes it from the live form with
// fromForm().
#pragma once

#include <QHash>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace kit::db {
class Database;
class Transaction;
}  // namespace kit::db

namespace sales {
class TF_Vendas;
}

namespace printing::layouts {

struct SalesPrintContext {
    kit::db::Database* db = nullptr;
    int user = 0;                        // USUARIOS.CODIGO, the key of the work rows
    QString programFolder;               // where LogoRel.jpg sits
    QVariantMap empresa;                 // the session's EMPRESA row
    QVariantMap param;                   // the form's PARAM row
    QVariantMap texto;                   // TEXTOS
    QVariantMap header;                  // QY_MOVIMENTO: the document
    QVariantMap cliente;                 // Qy_Cliente on the document's client
    QVariantMap arquiteto;               // Qy_Arquiteto on the chosen architect; empty when none
    QVariantMap vendedor;                // Qy_Funciona on the chosen seller; empty when none
    QVariantMap primeiraReceber;         // Qy_ContasR on the order's first receivable; empty when none
    QHash<QString, QString> formasPgto;  // TABDESH: CODIGO -> DESCRI
    // The transaction the sheets that read the print's uncommitted work rows
    // read them in (the form's Transtemp); null: a read of the layout's own.
    kit::db::Transaction* work = nullptr;
    QString libera;  // the user's rights string (USUARIOS.LIBERA)

    // The sales form's boxes, by component name.
    bool RadioButton1 = true;   // "Orçamento"
    bool RadioButton2 = false;  // "Pedido"
    bool RadioButton3 = false;  // "A Vista"
    QString Edit1;              // document number
    QString MaskEdit1;          // document date as typed
    QString Edit2;              // client name as typed
    QString Edit16;             // "Prazo entr.:"
    QString Edit10;             // job site: address as typed
    QString Edit32;             // job site: complement ("-.-" when none)
    QString Edit11;             // job site: district
    QString Edit12;             // job site: city
    QString Edit13;             // job site: UF
    QString Edit36;             // "Perfil:"
    QString DBLookupComboBox1;  // seller, as shown
    QString DBLookupComboBox2;  // architect, as shown
    QString DBLookupComboBox3;  // marketing modality, as shown
    QString Memo1;              // observations and payment conditions
    double RealEdit9 = 0;       // "Desconto (%)"
    double RealEdit10 = 0;      // "Total de Vendas:"
    double RealEdit11 = 0;      // "Total Geral:"
    double RealEdit12 = 0;      // the document's labour amount
    double RealEdit13 = 0;      // "Valor do Desc.:"
    double RealEdit15 = 0;      // "Entrada:"
    double RealEdit23 = 0;      // "IPI"
    double RealEdit26 = 0;      // "COLOCAÇÃO:"
    double RealEdit59 = 0;      // "M.M.(%)"
    bool CheckBox1 = false;     // "Orç/Ped. c/Imagem"
    bool CheckBox9 = false;     // "Medidas"
    bool CheckBox10 = false;    // "V.Unit."
    bool CheckBox11 = false;    // "Qtdes."
    bool CheckBox12 = false;    // "Un."
    bool CheckBox13 = false;    // model box "2"
    bool CheckBox14 = false;    // model box "3"
    bool CheckBox15 = false;    // "Texto"
    bool CheckBox16 = false;    // model box "4"
    bool CheckBox17 = false;    // model box "5"
    bool CheckBox28 = false;    // model box "6"
    bool CheckBox19 = false;    // "Tot.p/Item"
    bool CheckBox20 = false;    // "M2"
    bool CheckBox23 = false;    // "Ocultar N° Ped/Orç"
    bool CheckBox30 = false;    // "Valores"
    bool CheckBox31 = false;    // "Logomarca"
    bool CheckBox34 = false;    // "Qtde.Amb."
    bool CheckBox35 = false;    // "Ocultar" of the profile
    bool CheckBox40 = false;    // "Totais"
    bool CheckBox46 = false;    // "Dados Empr."
    bool CheckBox49 = false;    // "S/Inform."
    bool CheckBox59 = false;    // "?"
    // The quick-budget panel's own "Ocultar:" boxes.
    bool CheckBox50 = false;  // "Qtde"
    bool CheckBox51 = false;  // "Medidas"
    bool CheckBox52 = false;  // "Qtde_M2"
    bool CheckBox53 = false;  // "UN"
    bool CheckBox54 = false;  // "Vl_Unit"
    bool CheckBox55 = false;  // "Vl Tot Item"

    // Switch strings of the parameter record, 1-based: "V" on.
    bool on(int pos) const { return at(QStringLiteral("CONTROLE"), pos) == u'V'; }
    bool on1(int pos) const { return at(QStringLiteral("CONTROLE1"), pos) == u'V'; }
    bool is1(int pos, QChar c) const { return at(QStringLiteral("CONTROLE1"), pos) == c; }
    // Pre-printed paper: the blank page header's height, none on plain paper.
    std::optional<int> preprintedHeader() const;
    // A right of the user: "S" at its position of the rights string.
    bool granted(int pos) const { return pos >= 1 && pos <= libera.size() && libera.at(pos - 1) == u'S'; }
    // A customer switch: the company's CNPJ is the literal.
    bool companyIs(const QString& cnpj) const;
    // The document's validity: its date plus the parameter's DIAS_ENTREGA
    // days; blank on a document not saved yet, which has no date to count
    // from.
    QString validUntil() const;
    // Text and numbers of the records (null reads as empty / 0).
    static QString text(const QVariantMap& row, const QString& field);
    static double number(const QVariantMap& row, const QString& field);

    // From the live sales form and the session.
    static SalesPrintContext fromForm(sales::TF_Vendas& form);

private:
    QChar at(const QString& field, int pos) const;
};

}  // namespace printing::layouts
