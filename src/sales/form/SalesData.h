// The data of the sales form, without its widgets: the transactions and the
// data sets the form keeps open, under the names the other forms know them
// by (`F_Vendas->tMovitemp`, `F_Vendas->Qy_Produtos` …). TF_Vendas is a
// SalesData; the rule classes and the benchmark work on one without a form.
//
// Transactions: IBTransaction1 reads the lists and the parameter record and
// writes the architects' RT of the order (RTPED); Transtemp holds the user's
// scratch rows (items, instalments, room texts, print copies); Transerv the
// service orders; Conexao the stored header and items.
#pragma once

#include "sales/form/SalesParams.h"
#include "sales/form/ScratchTables.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"

#include <QString>

namespace sales {

class SalesData {
public:
    SalesData(kit::db::Database& db, int user);
    SalesData(const SalesData&) = delete;
    SalesData& operator=(const SalesData&) = delete;

    kit::db::Database& database() const { return db_; }
    // The logged-in user's code as the scratch rows carry it.
    int user() const { return scratch.user(); }

    kit::db::Transaction IBTransaction1;
    kit::db::Transaction Transtemp;
    kit::db::Transaction Transerv;
    kit::db::Transaction Conexao;

    ScratchTables scratch;  // the user's rows, on Transtemp

    // The document (Conexao) and its scratch copy (Transtemp).
    kit::db::DataSet QY_MOVIMENTO;  // the stored header being edited
    kit::db::DataSet QY_MOVIMENTO1;
    kit::db::DataSet tMovitemp;   // the user's items
    kit::db::DataSet tParcetemp;  // the user's instalments
    kit::db::DataSet tMpgto;      // the same plan for its grid
    kit::db::DataSet Qy_X_Hamb;   // the user's room texts
    kit::db::DataSet Qy_Hamb;     // stored room texts
    kit::db::DataSet tAmbiente;   // print rooms (X_AMBIENTE)
    kit::db::DataSet tMovitemp1, tMovitemp2, tMovitemp3, tMovitemp4;
    kit::db::DataSet Qy_Orcatemp;  // budget preview lines (X_ORCAMENTO)

    // The lists and records the form keeps open (IBTransaction1).
    kit::db::DataSet Qy_Param, Qy_Texto, Qy_Financa, Qy_Cliente, Qy_Funciona, Qy_Funciona1, Qy_Arquiteto, Qy_Produtos,
        Qy_Servico, Qy_Item, Qy_Ambientes, Qy_Local, Qy_ContasR, Qy_COMISSOES, Qy_Comiarq, Qy_Dolar, Qy_Euro, Qy_Rt,
        Qy_RtPed, Qy_Arq, Qy_Obra, Qy_Colocacao, Qy_Usuario, tFpgto, Fpgto1, Fpgto2, Q_Fpgto, Qy_MatCli, Qy_PRODUCAO;
    // Service orders of the loaded order (Transerv).
    kit::db::DataSet Qy_Moventrega, Qy_Moventrega1, Qy_Met;

    // The parameter record as read when the form was shown.
    const SalesParams& params() const { return params_; }
    // Reads Qy_Param again into params().
    void readParams();

    // Opens the lists the form keeps while it is shown.
    void openLists();
    // The sellers list: every seller, or only the special-table ones.
    void openSellers(bool specialTableOnly = false);
    // Qy_Cliente on one client ("" or "0": on none), as a client choice
    // leaves it.
    void openClient(const QString& number);
    // The header data set on one stored document (0: none, a new document).
    void openHeader(int codigo);
    // The architects' RT rows of a document (0: the rows of a new one).
    void openRtPed(int document);
    // A stored architect's row taken off with "-": hidden from the panel
    // until the save deletes it with the document ("Cancelar" keeps it).
    void hideRtPedRow(qint64 row);
    const QList<qint64>& hiddenRtPedRows() const { return rtPedHidden_; }
    // The catalogue and the service groups, afresh.
    void openCatalogue();
    // One run of lookups over many codes (the items of a module): the
    // catalogue is read again for the first code missing only.
    struct CatalogueRun {
        bool readAgain = false;
    };
    // Puts `list` (Qy_Produtos or Qy_Servico) on `code`; a row another seat
    // added since the catalogue was read is found by reading it again (both
    // lists, so the other one's row is lost; within `run` at most once).
    // False when the code is not there even then.
    bool standInCatalogue(kit::db::DataSet& list, const QVariant& code, CatalogueRun* run = nullptr);

    // Closes every data set (the form's close).
    void closeAll();

private:
    kit::db::Database& db_;
    SalesParams params_;
    QList<qint64> rtPedHidden_;
};

}  // namespace sales
