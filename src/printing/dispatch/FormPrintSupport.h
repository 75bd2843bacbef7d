// What the sales form's print commands share: the form's parameter record
// read by column, the user's work rows opened on the form's data sets, the
// document's client and code as the form holds them, and the hold on the
// print buttons while a print runs.
#pragma once

#include "sales/summaries/DocumentClient.h"

#include <QString>
#include <QVariantMap>
#include <QVector>

namespace kit::db {
class DataSet;
class DataSetModel;
class Transaction;
}  // namespace kit::db
namespace sales {
class TF_Vendas;
}

namespace printing {

// A PARAM column of the form's own parameter record ("" when none is read);
// a print switch is on when it holds "1".
QString formParam(const sales::TF_Vendas& f, const char* column);
bool formSwitch(const sales::TF_Vendas& f, const char* column);

// The document's items for a print: as the form's item list holds them, in
// its order; where a tool left the list on part of them (a material's price
// changed for the whole document keeps it on that material's items), every
// item of the user's, by room and set as the list shows them. Read in `tr`.
QVector<QVariantMap> documentItemsOf(const sales::TF_Vendas& f, kit::db::Transaction& tr);

// One of the form's data sets over a work table, on the user's rows, for
// the layouts that read the form's own. `order` is written by the caller.
void openWorkRows(kit::db::DataSet& ds, const char* table, const char* order, int user);

// The client of the document: the stored header's, or the one chosen in the
// form for a document not yet saved (the summaries print it so too); and the
// stored document's code (0: none).
using sales::printedDocumentClient;
int printedDocumentCode(const sales::TF_Vendas& f);
// The form's Qy_ContasR on the stored document's receivables by instalment
// number (SEQU), 99 left out: its first row is the down payment when there is one.
void openReceivables(sales::TF_Vendas& f);

// While a print runs the form's print buttons and its item grid stand still.
// However the print ends, an error included, they come back: the caption
// "Imprimir", the four buttons and the grid on its items.
class PrintButtonsHold {
public:
    explicit PrintButtonsHold(sales::TF_Vendas& f);
    PrintButtonsHold(const PrintButtonsHold&) = delete;
    PrintButtonsHold& operator=(const PrintButtonsHold&) = delete;
    ~PrintButtonsHold();

    void hold();
    void release();

private:
    sales::TF_Vendas& f_;
    kit::db::DataSetModel* model_;
    int exceptions_;
    // "C&onsultar", "&Imprimir", "&Visualizar" and the plan panel's
    // "Imprimir" as the print found them: the off state of a production
    // order's preparation is given back as it was.
    bool consult_, print_, preview_, fill_;
};

}  // namespace printing
