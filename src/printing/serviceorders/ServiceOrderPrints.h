// The prints of the service-order editor ("Ordem de Serviço - Mod. B/C"):
// the document itself (a service order, TIPO "1", or a delivery order, TIPO
// "2") with the layout its kind and boxes choose, the project drawings and
// the piece labels; the measuring form; the labels alone, with or without the
// shop's logo.
//
// The editor hands over what it shows (the document's keys, the number and
// the client as typed, its check boxes) in a ServiceOrderPrintContext; the
// prints read the user's X_MOVITEMP rows the editor's load filled and the
// database rows of the document with queries of their own, so the editor's
// cursors and edits stay as they were: the item rows must be committed
// before a print (the editor's scratch transaction commits after each post).
// Every function runs under the
// caller's guard: a message goes through the prompts, a layout is shown in
// the modal preview.
//
//   auto ctx = printing::serviceorders::ServiceOrderPrintContext::forSession(db, user);
//   ctx.CODIGO = ...; ctx.TIPO = ...; ctx.CheckBox9 = ui->CheckBox9->isChecked(); ...
//   printing::serviceorders::imprimir(ctx, this);
//   ui->CheckBox5->setChecked(ctx.CheckBox5);   // the print unticks it
#pragma once

#include <QString>
#include <QVariantMap>

class QWidget;

namespace kit::db {
class Database;
}

namespace printing::serviceorders {

struct ServiceOrderPrintContext {
    kit::db::Database* db = nullptr;
    int user = 0;           // the user's code as the work rows carry it (USUARIO)
    QVariantMap empresa;    // the session's EMPRESA row (CNPJ, NOME, FANTASIA ...)
    QVariantMap param;      // the PARAM row (CONTROLE, CONTROLE1)
    QString labelLogoPath;  // logoEtiq.jpg in the configured folder
    bool modelDA = false;   // the model D.A. editor: its own layouts and dispatch

    // The document the editor holds.
    int CODIGO = 0;             // MOVENTREGA.CODIGO; 0 while nothing is loaded
    QString TIPO;               // "1" service order, "2" delivery order
    int N_VENDA = 0;            // the sales order it came from
    QString Edit5;              // the client's code (CLI_NUMERO)
    QString Edit9;              // the document's number as shown
    QString Edit2;              // the client's name as shown
    QString MaskEdit1;          // the document's date as shown
    QString DBLookupComboBox1;  // the seller, as shown
    QString DBLookupComboBox2;  // the measurer (the architect in the delivery-order editor), as shown
    QString DBLookupComboBox3;  // the carrier, as shown ("" when none)
    QString Edit10;             // the vehicle's plate
    QString Memo2;              // the observation text
    QString Memo4;              // the relation of the client's materials (read-only in the editor)
    QVariantMap arquiteto;      // the chosen architect's row (delivery-order editor); empty when none

    // The editor's boxes the layouts read.
    bool CheckBox1 = false;   // "Imprimir com foto"
    bool CheckBox2 = false;   // "Imprimir a metragem em CM"
    bool CheckBox4 = false;   // "Não Imprimir Texto de Conferência"
    bool CheckBox5 = false;   // "Imprimir Valores na Ordem de Entrega" (unticked by the print)
    bool CheckBox6 = false;   // "Impressão de Etiqueta"
    bool CheckBox9 = false;   // "Imprimir Valores na Ordem de Serviço"
    bool CheckBox10 = false;  // "Imprimir Desenhos (Projetos)"
    bool CheckBox11 = false;  // "Imp. Vlr. Desc. na O.S."
    bool CheckBox13 = false;  // "Ocultar Medidas e Descricao da O.S."
    bool CheckBox14 = false;  // "Imprimir na O.S. Esta Relação."
    bool CheckBox16 = false;  // "Retirar na Empresa"
    bool CheckBox15 = false;  // "Não Imprimir Vlr Perido/ O.S" (the comparison's print)

    // The session's records (or, with no session open, the first EMPRESA row
    // and the PARAM row read afresh) and the configured logo folder.
    static ServiceOrderPrintContext forSession(kit::db::Database& db, int user);

    // Switch strings of PARAM, 1-based, compared with the letter exactly: a
    // position holding neither "V" nor "F" matches neither test.
    bool controleIs(int pos, QChar letter) const;
    bool controle1Is(int pos, QChar letter) const;
    QString companyCnpj() const;
};

// "Imprimir" (BitBtn6): the document's layout, then the drawings when
// "Imprimir Desenhos (Projetos)" is ticked and the O.S. has any, then the
// piece labels on the values layout when "Impressão de Etiqueta" is ticked.
// Unticks "Imprimir Valores na Ordem de Entrega" (ctx.CheckBox5).
void imprimir(ServiceOrderPrintContext& ctx, QWidget* owner);

// "Formulario para Medição" (FormularioparaMedio1): the measuring form, or
// nothing where the shop prints its service orders on model 2 without
// values. Unticks "Imprimir Valores na Ordem de Entrega" (ctx.CheckBox5).
void formularioParaMedicao(ServiceOrderPrintContext& ctx, QWidget* owner);

// "Imprimir Etiquetas" (ImprimirEtiquetas1): the labels alone; with the
// switch "Somente Gerar Romaneio e Etiquetas em O.S. Autorizadas." only for
// an authorised O.S. ("O.S. não autorizada" otherwise).
void imprimirEtiquetas(const ServiceOrderPrintContext& ctx, QWidget* owner);

// "Imprimir Etiquetas com Logo" / "Imprimir Etiquetas sem Logo"
// (menPopupImpEtiqLogo, menPopupImpEtiqSemLogo): one 100 × 30 mm label per
// item, the preview offering the PDF; "Selecione uma OS para imprimir
// etiquetas..." when the user has no item rows.
void imprimirEtiquetasLogo(const ServiceOrderPrintContext& ctx, bool withLogo, QWidget* owner);

// "Romaneio de Entrega" (RomaneiodeEntrega1) of the service-order editors:
// with "Somente Gerar Romaneio e Etiquetas em O.S. Autorizadas." only for an
// authorised document ("O.S. Não autorizada"), and only for a delivery order
// ("Ordem de Serviço não liberada para entrega..."); then the romaneio.
void romaneioDeEntrega(const ServiceOrderPrintContext& ctx, QWidget* owner);

// "&Imprimir" of the delivery romaneio editor (model A): the rooms rebuilt
// and the romaneio printed, with the architect of ctx.arquiteto.
void imprimirRomaneio(const ServiceOrderPrintContext& ctx, QWidget* owner);

}  // namespace printing::serviceorders
