// A copy keeps the whole value: every column a value is copied into after
// its first write (a work or per-seat table, an `insert … select`, a copy
// kept beside the document) is at least as wide as what it is copied from,
// or the row says the shop's rule cuts it on purpose (the area guide records where)
// (where nothing later compares, groups or writes the cut value back).
//
// Four checks, beside the box table (BoxColumnsTest.cpp):
//  - the table of copies: each row's source (a column, or a composed value
//    at its widest) and target, widths read from the schema scripts (which
//    the start carries to an older database); a target narrower than its
//    source fails unless the row says the cut is the rule's;
//  - a search of src/ for every copy statement (each `insert into X_…`,
//    each `insert … select`, each table a report's scratch rows replace):
//    a statement the list of statements lacks fails;
//  - a search of src/ for every bare cut (a text's `.left(…)` whatever
//    names the width, `.first(…)`, `.mid(0, …)`, `.truncate(…)`, a
//    statement's `left(…, n)` or `substring(… for n)` with calls nested
//    inside, and the calls of the helpers that cut to a width, `fitText`…):
//    a copy narrower than its source cuts through kit::db::shapedCut
//    instead, so a bare cut the table of bare cuts has not read, with why,
//    fails, each listed as written;
//  - the copies driven with the longest values their sources take, on the
//    embedded database, read back whole, and every cut the kit records
//    (tests/support/RecordedCuts.h) named by a row of the table.
#include "support/BuildPaths.h"
#include "support/DbFixture.h"
#include "support/RecordedCuts.h"

#include "operations/serviceorders/OsDocument.h"
#include "registers/clients/ClientRules.h"
#include "reports/finance/listings/JournalListing.h"
#include "sales/consult/lists/ServicesToDeliver.h"
#include "sales/load/StoredItems.h"
#include "sales/summaries/ProductLines.h"
#include "schema/Shape.h"

#include "kit/db/DataSet.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace {

// A copy of a value into a column after its first write.
struct Copy {
    // The text is split at "||" and the widths of the parts are added up by widestOf. A part
    // written #N counts as N characters. For example, "#10||' - '||#8||' - Est. por:
    // '||USUARIOS.NOME" comes to 10 + 3 + 8 + 13 = 34 characters plus the width of the NOME
    // column.
    const char* source;  // "TABLE.COLUMN", or parts joined by "||": columns and 'literals'
    // This is one column, not a composition. The part before the dot is compared with the table of
    // a CopyStatement, and the whole text with the column of a recorded cut, so it is spelled in
    // capitals as the schema spells it.
    const char* target;  // "TABLE.COLUMN"
    // The text before the first colon is matched against the file of a listed statement, so it
    // must be the exact path under src/. What follows the colon is a note for the reader. A row
    // that starts with something other than a path still has its widths checked, but it pairs with
    // no statement.
    const char* where;   // the code that copies
    // A reason here does two things: it lets the target be narrower than its source, and it makes
    // a cut recorded on that target count as named. It is refused where the target holds the
    // source whole, so it cannot be given as a precaution.
    const char* cutBy;   // why the target is narrower on purpose; nullptr: none
};

// The rows are independent of each other and their order carries no meaning. The same pair of
// columns may stand several times, once for each place in the code that copies it, because the
// search pairs statements with rows by file. A new row needs the columns' names as the schema
// scripts have them.
const Copy kCopies[] = {
    // The product group, from the register to the item and back.
    {"GRUPOS.DESCRICAO", "PRODUTOS.GRUPO", "registers: the product's group", nullptr},
    {"PRODUTOS.GRUPO", "X_MOVITEMP.GRUPO", "sales/form/ItemEntry.cpp", nullptr},
    {"X_MOVITEMP.GRUPO", "MOVIMENTO1.GRUPO", "sales/save/SaveWriting.cpp", nullptr},
    {"MOVIMENTO1.GRUPO", "X_MOVITEMP.GRUPO", "sales/load/StoredItems.cpp", nullptr},
    {"X_MOVITEMP.GRUPO", "X_MOVITEMP1.GRUPO", "sales/summaries", nullptr},
    {"X_MOVITEMP.GRUPO", "X_MOVITEMP2.GRUPO", "sales/summaries", nullptr},
    {"X_MOVITEMP.GRUPO", "X_MOVITEMP3.GRUPO", "reports/sales/SalesMovement.cpp", nullptr},
    {"X_MOVITEMP.GRUPO", "MODULO1.GRUPO", "sales/modules/ModuleSave.cpp", nullptr},
    {"MODULO1.GRUPO", "X_MODULO1.GRUPO", "sales/modules", nullptr},
    {"MOVIMENTO1.GRUPO", "X_MOVPRAZO1.GRUPO", "sales/consult/lists/ServicesToDeliver.cpp", nullptr},
    {"MOVIMENTO1.GRUPO", "X_MOVPRAZO2.GRUPO", "operations/osside", nullptr},
    {"MOVIMENTO1.GRUPO", "X_MOVDESP1.GRUPO", "reports/receivables/ReceivablesPrint.cpp", nullptr},
    {"MOVIMENTO1.GRUPO", "MOVENTREGA1.GRUPO", "the production order's items", nullptr},
    // The debit's group: an account's into the journal, the journal's into
    // the listing's parcel of ten.
    {"CONTAS.RECUR", "LANDEB.RECUR", "finance/ledger/Posting.cpp", nullptr},
    {"LANDEB.RECUR", "X_RECTEMP.PARC", "reports/finance/listings/JournalListing.cpp",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    // The measurement table and its projects.
    {"MOVIMENTO1.AMBIENTE", "MEDICAO.AMBIENTE", "operations/production/perorder/OrderFollowUp.cpp", nullptr},
    {"MEDICAO.AMBIENTE", "PROJETOS_TOLMAR.AMBIENTE", "operations/production/perorder/OrderFollowUp.cpp", nullptr},
    // The booking's marketing name, as the order keeps it.
    {"MOVIMENTO.COLOCADOR", "ORDMED.NOMCOL", "operations/measurement/BookingRules.cpp", nullptr},
    {"MOVIMENTO.COLOCADOR", "ORDMEDR.NOMCOL", "operations/measurement/BookingRules.cpp", nullptr},
    {"AMBIENTES.DESCRICAO", "ORDMED.NOMCOL", "operations/measurement/U_Medicao.cpp", nullptr},
    // The architect's telephones as the agenda shows them beside the architect.
    {"'Tel.: '||ARQUITETO.CELULAR||' / '||ARQUITETO.TELEFONE", "ORDMED.FONE_AR", "operations/measurement/U_Medicao.cpp",
     nullptr},
    {"'Tel.: '||ARQUITETO.CELULAR||' / '||ARQUITETO.TELEFONE", "ORDMEDR.FONE_AR",
     "operations/measurement/U_Medicao.cpp", nullptr},
    // The O.S.'s client on its installer's credit.
    {"MOVENTREGA.NOMCLI", "COMICOLO.NOMCLI", "operations/installation/InstallationEntries.cpp", nullptr},
    // The undo's signature: date, time and the user's name.
    {"#10||' - '||#8||' - Est. por: '||USUARIOS.NOME", "ESTCOLO.CLIENTE",
     "operations/installation/InstallationEntries.cpp", nullptr},
    // The occurrence report's installer.
    {"PEDREIRO.NOME", "BOLETIM.COLOCADOR", "operations/installation/occurrences/OccurrenceReports.cpp", nullptr},
    {"TERCERIZADO.NOME", "BOLETIM.COLOCADOR", "operations/installation/occurrences/OccurrenceReports.cpp", nullptr},
    // The production order's items: the paper's widths (the print reads the
    // whole description from the order's item).
    {"MOVIMENTO1.DESCRICAO||' - '||MOVIMENTO1.DESCRICAO1", "MOVIPRO1.DESCRICAO",
     "operations/production/initial/ProductionOrders.cpp",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"MOVIMENTO1.AMBIENTE", "MOVIPRO1.AMBIENTE", "operations/production/initial/ProductionOrders.cpp",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    // The cheque transferred: its destination note.
    {"'Transferencia para conta = '||X_CHEQUES.CONTA1||' - '||X_CHEQUES.N_BANCO1", "CHEQUES.DESTINO",
     "finance/cheques/ChequeTransfer.cpp",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},

    // Copies cut on purpose through kit::db::shapedCut where a bare cut stood.
    {"PEDREIRO.NOME", "MOVIMENTO1.NOMCOL", "operations/installation/InstallationEntries.cpp: the item's last installer",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"PEDREIRO.NOME", "MOVENTREGA1.COLOCADOR", "operations/installation/InstallationEntries.cpp",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"COMICOLO.COLOCADOR", "MOVIMENTO1.NOMCOL", "operations/installation/InstallationEntries.cpp: the last entry left",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"COMICOLO.COLOCADOR", "MOVENTREGA1.COLOCADOR", "operations/installation/InstallationEntries.cpp",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"PEDREIRO.NOME", "MOVIMENTO1.NOMCOL", "operations/installation/scheduling/InstallationSchedule.cpp",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"MOVIPRO1.DESCRICAO||' - '||MOVIPRO1.AMBIENTE", "MOVIENTR1.DESCRICAO",
     "operations/production/initial/DeliveryOrders.cpp",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"FORNECEDORES.RAZAO", "ENTRADA.FORNECEDOR", "purchasing/purchases/PurchaseDocument.cpp",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"FORNECEDORES.RAZAO", "ENTRADA1.FORNECEDOR", "purchasing/purchases/PurchaseDocument.cpp",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"PESSOA.PESNOME", "FORNECEDORES.RAZAO", "purchasing/nfe/NfeImport.cpp: a supplier made from an invoice's issuer",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"PESSOA.PESFANTASIA", "FORNECEDORES.FANTAZIA", "purchasing/nfe/NfeImport.cpp",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"PESSOA.PESENDERECO||', '||PESSOA.PESNUMERO", "FORNECEDORES.ENDERECO", "purchasing/nfe/NfeImport.cpp",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"PESSOA.PESBAIRRO", "FORNECEDORES.BAIRRO", "purchasing/nfe/NfeImport.cpp",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"PESSOA.PESMUNICIPIO", "FORNECEDORES.CIDADE", "purchasing/nfe/NfeImport.cpp",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"PRODUTOS.DESCRICAO", "MOVIMENTO1.DESCRICAO",
     "sales/consult/ConsultActions.cpp: a material exchanged on a stored item",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"PRODUTOS.DESCRICAO", "MOVIMENTO1.DESCRICAO", "sales/save/SaveRepricing.cpp: a repriced item",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"PRODUTOS.DESCRICAO", "X_MOVITEMP.DESCRICAO", "sales/load/Derivations.cpp: the labour item derived",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"PRODUTOS.DESCRICAO", "X_MOVITEMP.DESCRICAO", "sales/tools/MaterialSubstitution.cpp",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"PRODUTOS.DESCRICAO", "X_MOVITEMP.DESCRICAO", "operations/serviceorders/OsPreparation.cpp",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"PRODUTOS.DESCRICAO", "MOVESTOQUE.NOMPRO", "purchasing/stock/StockModel.cpp: a balance corrected",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"USUARIOS.NOME", "MOD_CAIXA.USUARIO", "finance/cashcorrection/CashCorrection.cpp",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"FORNECEDORES.RAZAO", "CONTASP.NOMFOR", "finance/payables/PayablesEntry.cpp",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"FORNECEDORES.RAZAO", "CONTASP.NOMFOR", "finance/payablesc/PagarEntrada.cpp",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"CONTASP.NOMFOR", "PRED.EMITENTE", "finance/payables/Settlement.cpp: the cheque a payment wrote",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"CONTAS.AGENCIA", "PRED.AGENCIA", "finance/payables/Settlement.cpp",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"PESSOA.PESTELEFONE", "FORNECEDORES.TELEFONE", "purchasing/nfe/NfeImport.cpp", nullptr},

    // Each copy statement of src/ (kStatements), its text columns one by one.
    // "#N" is a text the code composes, N its widest length.
    {"MOVIMENTO1.COD_PRODUTO", "X_MOVITEMP.COD_PRODUTO", "access/maintenance/OrderCorrections.cpp", nullptr},
    {"MOVIMENTO1.DESCRICAO", "X_MOVITEMP.DESCRICAO", "access/maintenance/OrderCorrections.cpp", nullptr},
    {"CHEQUES.BANCO", "X_CHEQUES.BANCO", "finance/cheques/ChequeTransfer.cpp", nullptr},
    {"CHEQUES.N_BANCO", "X_CHEQUES.N_BANCO", "finance/cheques/ChequeTransfer.cpp", nullptr},
    {"CHEQUES.CONTA", "X_CHEQUES.CONTA", "finance/cheques/ChequeTransfer.cpp", nullptr},
    {"CONTAS.BANCO", "X_CHEQUES.BANCO1", "finance/cheques/ChequeTransfer.cpp", nullptr},
    {"CONTAS.CONTA", "X_CHEQUES.CONTA1", "finance/cheques/ChequeTransfer.cpp", nullptr},
    {"CHEQUES.DOCUMENTO", "X_CHEQUES.DOCUMENTO", "finance/cheques/ChequeTransfer.cpp", nullptr},
    {"CHEQUES.EMITENTE", "X_CHEQUES.EMITENTE", "finance/cheques/ChequeTransfer.cpp", nullptr},
    {"CHEQUES.BANCO", "X_CHEQUES.BANCO", "finance/cheques/ScratchCheques.cpp", nullptr},
    {"CHEQUES.N_BANCO", "X_CHEQUES.N_BANCO", "finance/cheques/ScratchCheques.cpp", nullptr},
    {"CHEQUES.AGENCIA", "X_CHEQUES.AGENCIA", "finance/cheques/ScratchCheques.cpp", nullptr},
    {"CHEQUES.CONTA", "X_CHEQUES.CONTA", "finance/cheques/ScratchCheques.cpp", nullptr},
    {"CHEQUES.DOCUMENTO", "X_CHEQUES.DOCUMENTO", "finance/cheques/ScratchCheques.cpp", nullptr},
    {"CHEQUES.EMITENTE", "X_CHEQUES.EMITENTE", "finance/cheques/ScratchCheques.cpp", nullptr},
    {"#15", "X_NMED.D01", "operations/measurement/BookingRules.cpp: a day's bookings, counted", nullptr},
    {"MOVENTREGA.ORC_ORIGEM", "X_DOS.DESCRICAO", "operations/osside/CuttingList.cpp", nullptr},
    {"PRODUTOS.DESCRICAO", "X_DOS.MATERIAL", "operations/osside/CuttingList.cpp",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"SERVICO.DESCRICAO", "X_DOS.ITEM", "operations/osside/CuttingList.cpp", nullptr},
    {"MOVENTREGA1.DESCRICAO", "X_MOVPRAZO1.DESCRICAO", "operations/osside/DeliveryReport.cpp", nullptr},
    {"MOVENTREGA1.TIPO_ITEM", "X_MOVPRAZO1.TIPO_ITEM", "operations/osside/DeliveryReport.cpp", nullptr},
    {"MOVENTREGA1.AMBIENTE", "X_MOVPRAZO1.AMBIENTE", "operations/osside/DeliveryReport.cpp", nullptr},
    {"MOVENTREGA.ORC_ORIGEM", "X_RELENTRE.CODOS", "operations/osside/DeliveryReport.cpp", nullptr},
    {"MOVENTREGA.NOMCLI", "X_RELENTRE.NOMCLI", "operations/osside/DeliveryReport.cpp", nullptr},
    {"MOVENTREGA.ORC_ORIGEM", "X_RELENTRE.NUMOS", "operations/osside/DeliveryReport.cpp", nullptr},
    {"#40||MOVIMENTO.NOMCLI", "X_PRODUCAO.CLIENTE",
     "operations/production/ProductionLines.cpp: the order's number and date before the client's name", nullptr},
    {"MOVIMENTO1.DESCRICAO", "X_PRODUCAO.DESCRI", "operations/production/ProductionLines.cpp", nullptr},
    {"PRODUTOS.DESCRICAO", "X_PRODUCAO.DESCRI", "operations/production/ServiceOrderAnalysis.cpp: a product's total",
     nullptr},
    {"MOVIMENTO1.UM", "X_PRODUCAO.UN", "operations/production/ProductionLines.cpp", nullptr},
    {"MOVENTREGA.NOMCLI", "X_MOVENTREGA.NOMCLI", "operations/production/ServiceOrderAnalysis.cpp", nullptr},
    {"MOVENTREGA.CODCLI", "X_MOVENTREGA.CODCLI", "operations/production/ServiceOrderAnalysis.cpp", nullptr},
    {"MOVENTREGA.VENDEDOR", "X_MOVENTREGA.VENDEDOR", "operations/production/ServiceOrderAnalysis.cpp", nullptr},
    {"MOVENTREGA.TIPO", "X_MOVENTREGA.TIPO", "operations/production/ServiceOrderAnalysis.cpp", nullptr},
    {"MOVENTREGA.TIPO_V", "X_MOVENTREGA.TIPO_V", "operations/production/ServiceOrderAnalysis.cpp", nullptr},
    {"MOVENTREGA.REP_COM", "X_MOVENTREGA.REP_COM", "operations/production/ServiceOrderAnalysis.cpp", nullptr},
    {"MOVENTREGA.ARQUITETO", "X_MOVENTREGA.ARQUITETO", "operations/production/ServiceOrderAnalysis.cpp", nullptr},
    {"MOVENTREGA.TIPO_ATEND", "X_MOVENTREGA.TIPO_ATEND", "operations/production/ServiceOrderAnalysis.cpp", nullptr},
    {"MOVENTREGA.CT_ENTREGA", "X_MOVENTREGA.CT_ENTREGA", "operations/production/ServiceOrderAnalysis.cpp", nullptr},
    {"MOVENTREGA.OBS", "X_MOVENTREGA.OBS", "operations/production/ServiceOrderAnalysis.cpp", nullptr},
    {"MOVENTREGA.HIST_PGTO", "X_MOVENTREGA.HIST_PGTO", "operations/production/ServiceOrderAnalysis.cpp", nullptr},
    {"MOVENTREGA.TIPO_PGTO", "X_MOVENTREGA.TIPO_PGTO", "operations/production/ServiceOrderAnalysis.cpp", nullptr},
    {"MOVENTREGA1.DESCRICAO", "X_MOVITEMP.DESCRICAO", "operations/serviceorders/OsDocument.cpp", nullptr},
    {"MOVENTREGA1.DESCRICAO1", "X_MOVITEMP.DESCRICAO1", "operations/serviceorders/OsDocument.cpp", nullptr},
    {"MOVENTREGA1.AMBIENTE", "X_MOVITEMP.AMBIENTE", "operations/serviceorders/OsDocument.cpp", nullptr},
    {"MOVENTREGA1.GRUPO", "X_MOVITEMP.GRUPO", "operations/serviceorders/OsDocument.cpp", nullptr},
    {"MOVENTREGA1.COD_PRODUTO", "X_MOVITEMP.COD_PRODUTO", "operations/serviceorders/OsDocument.cpp", nullptr},
    {"MOVENTREGA1.UM", "X_MOVITEMP.UM", "operations/serviceorders/OsDocument.cpp", nullptr},
    {"MOVENTREGA1.UN", "X_MOVITEMP.UN", "operations/serviceorders/OsDocument.cpp", nullptr},
    {"MOVENTREGA1.N_FABRICANTE", "X_MOVITEMP.N_FABRICANTE", "operations/serviceorders/OsDocument.cpp", nullptr},
    {"MOVENTREGA1.VENDEDOR", "X_MOVITEMP.VENDEDOR", "operations/serviceorders/OsDocument.cpp", nullptr},
    {"MOVENTREGA1.CODCLI", "X_MOVITEMP.CODCLI", "operations/serviceorders/OsDocument.cpp", nullptr},
    {"MOVENTREGA1.MARCA", "X_MOVITEMP.MARCA", "operations/serviceorders/OsDocument.cpp", nullptr},
    {"MOVENTREGA1.QUALICOME", "X_MOVITEMP.QUALICOME", "operations/serviceorders/OsDocument.cpp", nullptr},
    {"'4'", "X_AMBIENTE.NOME", "operations/serviceorders/comparison/ClassSummary.cpp: the kind's class", nullptr},
    {"PRODUTOS.DESCRICAO", "X_MOVITEMP1.DESCRICAO", "operations/serviceorders/comparison/ClassSummary.cpp", nullptr},
    {"X_MOVITEMP2.DESCRICAO", "X_MOVITEMP1.DESCRICAO",
     "operations/serviceorders/comparison/ClassSummary.cpp: the printed line of a product the register lacks", nullptr},
    {"MOVIMENTO1.AMBIENTE", "X_AMBIENTE.NOME", "operations/serviceorders/comparison/OsComparison.cpp", nullptr},
    {"MOVIMENTO1.COD_PRODUTO", "X_MOVCOMPARA.COD_PRODUTO", "operations/serviceorders/comparison/OsComparison.cpp",
     nullptr},
    {"MOVIMENTO1.DESCRICAO", "X_MOVCOMPARA.DESCRICAO", "operations/serviceorders/comparison/OsComparison.cpp", nullptr},
    {"MOVIMENTO1.UM", "X_MOVCOMPARA.UM", "operations/serviceorders/comparison/OsComparison.cpp", nullptr},
    {"MOVIMENTO1.UN", "X_MOVCOMPARA.UN", "operations/serviceorders/comparison/OsComparison.cpp", nullptr},
    {"MOVIMENTO1.AMBIENTE", "X_MOVCOMPARA.AMBIENTE", "operations/serviceorders/comparison/OsComparison.cpp", nullptr},
    {"MOVENTREGA1.LIB", "X_MOVCOMPARA.LIB", "operations/serviceorders/comparison/OsComparison.cpp", nullptr},
    {"#150", "X_MOVDIA.HISTORICO", "operations/serviceorders/comparison/OsComparison.cpp: a product's line", nullptr},
    {"#20", "X_MOVDIA.CP1", "operations/serviceorders/comparison/OsComparison.cpp: a figure, formatted", nullptr},
    {"X_MOVITEMP.AMBIENTE", "X_ORCAMENTO.AMBIENTE", "printing/dispatch/BudgetPreview.cpp", nullptr},
    {"'     '||X_MOVITEMP.DESCRICAO||', '||X_MOVITEMP.DESCRICAO1", "X_ORCAMENTO.DESCRICAO",
     "printing/dispatch/BudgetPreview.cpp",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"X_MOVITEMP.UM", "X_ORCAMENTO.UN", "printing/dispatch/BudgetPreview.cpp", nullptr},
    {"X_MOVITEMP.UN", "X_ORCAMENTO.UM", "printing/dispatch/BudgetPreview.cpp", nullptr},
    {"PRODUTOS.DESCRICAO", "X_QRT.DESCRICAO", "printing/layouts/customer/StoneSummary.cpp", nullptr},
    {"MOVENTREGA1.AMBIENTE", "X_MOVITEMP2.AMBIENTE", "printing/serviceorders/LabelRows.cpp", nullptr},
    {"MOVENTREGA1.DESCRICAO", "X_MOVITEMP2.DESCRICAO", "printing/serviceorders/LabelRows.cpp", nullptr},
    {"MOVENTREGA1.DESCRICAO1", "X_MOVITEMP2.DESCRICAO1", "printing/serviceorders/LabelRows.cpp", nullptr},
    {"MOVENTREGA1.VENDEDOR", "X_MOVITEMP2.VENDEDOR", "printing/serviceorders/LabelRows.cpp", nullptr},
    {"MOVENTREGA1.CODCLI", "X_MOVITEMP2.CODCLI", "printing/serviceorders/LabelRows.cpp", nullptr},
    {"MOVENTREGA1.COD_PRODUTO", "X_MOVITEMP2.COD_PRODUTO", "printing/serviceorders/LabelRows.cpp", nullptr},
    {"MOVENTREGA1.TIPO", "X_MOVITEMP2.TIPO", "printing/serviceorders/LabelRows.cpp", nullptr},
    {"ENTRADA1.FORNECEDOR", "X_AMX_ENTRADA1.FORNECEDOR", "purchasing/purchases/PurchaseDocument.cpp", nullptr},
    {"FORNECEDORES.RAZAO", "X_AMX_ENTRADA1.FORNECEDOR", "purchasing/purchases/PurchaseDocument.cpp: a new item",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"PRODUTOS.DESCRICAO", "X_AMX_ENTRADA1.PRODUTO", "purchasing/purchases/PurchaseDocument.cpp: a new item",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"ENTRADA1.PRODUTO", "X_AMX_ENTRADA1.PRODUTO", "purchasing/purchases/PurchaseDocument.cpp", nullptr},
    {"ENTRADA1.N_FABRICANTE", "X_AMX_ENTRADA1.N_FABRICANTE", "purchasing/purchases/PurchaseDocument.cpp", nullptr},
    {"ENTRADA1.PLCON_H", "X_AMX_ENTRADA1.PLCON_H", "purchasing/purchases/PurchaseDocument.cpp", nullptr},
    {"ENTRADA1.PLCON_D", "X_AMX_ENTRADA1.PLCON_D", "purchasing/purchases/PurchaseDocument.cpp", nullptr},
    {"ENTRADA1.TIPO", "X_AMX_ENTRADA1.TIPO", "purchasing/purchases/PurchaseDocument.cpp", nullptr},
    {"MOVIMENTO.NOMCLI", "X_MOV_ESTOQUE1.CLI_FOR", "purchasing/stock/StockModel.cpp", nullptr},
    {"MOVIMENTO.NOMCLI", "X_MOV_ESTOQUE2.CLI_FOR", "purchasing/stock/StockModel.cpp", nullptr},
    {"PRODUTOS.DESCRICAO", "X_MOV_ESTOQUE2.CLI_FOR", "purchasing/stock/StockModel.cpp: the position", nullptr},
    {"#10", "X_MOV_ESTOQUE2.PV", "purchasing/stock/StockModel.cpp: a product's or an order's number", nullptr},
    {"#80", "X_DEMORESUL.DESCRICAO", "reports/finance/dre/DreLines.cpp: a line's caption", nullptr},
    {"LANDEB.HIST", "X_CREDEB.HISTORICO", "reports/finance/listings/JournalListing.cpp", nullptr},
    {"LANDEB.CONTA", "X_CREDEB.CONTA", "reports/finance/listings/JournalListing.cpp", nullptr},
    {"LANDEB.N_CHEQUE", "X_CREDEB.NDOC", "reports/finance/listings/JournalListing.cpp", nullptr},
    {"LANDEB.CONTA", "X_RECTEMP.HIST1", "reports/finance/listings/JournalListing.cpp", nullptr},
    {"LANDEB.HIST", "X_RECTEMP.FORNEC", "reports/finance/listings/JournalListing.cpp", nullptr},
    {"LANDEB.N_CHEQUE", "X_RECTEMP.VENDEDOR", "reports/finance/listings/JournalListing.cpp", nullptr},
    {"CAIXA.PLCON", "X_MOVDIA.PLCON", "reports/finance/movement/PeriodMovement.cpp", nullptr},
    {"#150", "X_MOVDIA.HISTORICO", "reports/finance/movement/PeriodMovement.cpp: the account's name and the history",
     nullptr},
    {"#10", "X_CARTA1.CODCLI", "reports/finance/payables/PayablesReport.cpp: the account's number", nullptr},
    {"CAIXA.HIST_CP", "X_RECTEMP.HIST1", "reports/finance/payables/PayablesReport.cpp",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"CONTASP.NUMD||' - '||CONTASP.HIST1", "X_RECTEMP.HIST1", "reports/finance/payables/PayablesReport.cpp",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"CAIXA.HIST1", "X_RECTEMP.FORNEC", "reports/finance/payables/PayablesReport.cpp", nullptr},
    {"FORNECEDORES.RAZAO", "X_RECTEMP.FORNEC", "reports/finance/payables/PayablesReport.cpp", nullptr},
    {"#1", "X_RECTEMP.TIPO", "reports/finance/payables/PayablesReport.cpp: the title's kind, one letter", nullptr},
    {"CAIXA.PARC", "X_RECTEMP.PARC", "reports/finance/payables/PayablesReport.cpp", nullptr},
    {"CONTASP.FORPGTO", "X_RECTEMP.FORFPGTO", "reports/finance/payables/PayablesReport.cpp", nullptr},
    {"#75", "X_RELCTAP.TITULO", "reports/finance/payables/PayablesReport.cpp: the period's heading", nullptr},
    {"#10||' - '||TABDES.PLCON||' - '||TABDES.DESCRI||' -    '||X_RECTEMP.FORNEC", "X_RELCTAP.TITULO",
     "reports/finance/payables/PayablesReport.cpp: a \"Contínuo\" line", nullptr},
    {"FORNECEDORES.RAZAO", "X_RELCTAP.FORNEC", "reports/finance/payables/PayablesReport.cpp", nullptr},
    {"#10", "X_MOVDESP1.COD_PRODUTO", "reports/receivables/ReceivablesPrint.cpp: a payment form's code", nullptr},
    {"TABDESH.DESCRI", "X_MOVDESP1.DESCRICAO", "reports/receivables/ReceivablesPrint.cpp", nullptr},
    {"#10", "X_RELCTAR.C_VENDA", "reports/receivables/ReceivablesPrint.cpp: the order's number", nullptr},
    {"CLIENTES.CLI_NOME", "X_RELCTAR.CLIENTE", "reports/receivables/ReceivablesPrint.cpp", nullptr},
    {"MOVIMENTO.VENDEDOR", "X_RELCTAR.VENDEDOR", "reports/receivables/ReceivablesPrint.cpp", nullptr},
    {"END_OBRA.OBRA", "X_RELCTAR.OBRA", "reports/receivables/ReceivablesPrint.cpp",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"TABDESH.DESCRI", "X_RELCTAR.FPGTO", "reports/receivables/ReceivablesPrint.cpp",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"MOVIMENTO.CODCLI", "X_MOVITEMP3.CODCLI", "reports/sales/SalesMovement.cpp", nullptr},
    {"MOVIMENTO.NOMCLI", "X_MOVITEMP3.DESCRICAO", "reports/sales/SalesMovement.cpp", nullptr},
    {"MOVIMENTO1.COD_PRODUTO", "X_MOVENTREGA2.COD_PRODUTO", "reports/sales/WorkAnalysis.cpp", nullptr},
    {"MOVIMENTO1.DESCRICAO", "X_MOVENTREGA2.DESCRICAO", "reports/sales/WorkAnalysis.cpp", nullptr},
    {"MOVIMENTO1.TIPO_ITEM", "X_MOVENTREGA2.TIPO_ITEM", "reports/sales/WorkAnalysis.cpp", nullptr},
    {"MOVIMENTO1.AMBIENTE", "X_AMBIENTE2.NOME", "sales/consult/ConsultWorkTables.cpp", nullptr},
    {"#10", "X_MOVARQ.OP", "sales/consult/ConsultWorkTables.cpp: the document's kind, named", nullptr},
    {"MOVIMENTO.NOMCLI", "X_MOVARQ.CLIENTE", "sales/consult/ConsultWorkTables.cpp", nullptr},
    {"MOVIMENTO.VENDEDOR", "X_MOVARQ.VENDEDOR", "sales/consult/ConsultWorkTables.cpp", nullptr},
    {"MOVIMENTO.ARQUITETO", "X_MOVARQ.NOMARQ", "sales/consult/ConsultWorkTables.cpp", nullptr},
    {"MOVIMENTO.COLOCADOR", "X_MOVARQ.MARKETING", "sales/consult/ConsultWorkTables.cpp", nullptr},
    {"MOVENTREGA1.AMBIENTE", "X_MOVENTREGA1.AMBIENTE", "sales/consult/ConsultWorkTables.cpp", nullptr},
    {"MOVENTREGA1.DESCRICAO", "X_MOVENTREGA1.DESCRICAO", "sales/consult/ConsultWorkTables.cpp", nullptr},
    {"MOVIMENTO1.AMBIENTE", "X_MOVITEMP4.AMBIENTE", "sales/consult/ConsultWorkTables.cpp", nullptr},
    {"MOVIMENTO1.DESCRICAO", "X_MOVITEMP4.DESCRICAO", "sales/consult/ConsultWorkTables.cpp", nullptr},
    {"CLIENTES.CLI_NOME", "X_PAREC.CLIENTE", "sales/consult/FinancialSituation.cpp", nullptr},
    {"MOVIMENTO1.DESCRICAO", "X_MOVPRAZO1.DESCRICAO", "sales/consult/lists/ServicesToDeliver.cpp", nullptr},
    {"MOVIMENTO1.TIPO_ITEM", "X_MOVPRAZO1.TIPO_ITEM", "sales/consult/lists/ServicesToDeliver.cpp", nullptr},
    {"MOVIMENTO1.AMBIENTE", "X_MOVPRAZO1.AMBIENTE", "sales/consult/lists/ServicesToDeliver.cpp", nullptr},
    {"#10", "X_RELENTRE.CODOS", "sales/consult/lists/ServicesToDeliver.cpp: the order's number", nullptr},
    {"MOVIMENTO.NOMCLI", "X_RELENTRE.NOMCLI", "sales/consult/lists/ServicesToDeliver.cpp", nullptr},
    {"MOVIMENTO.ORC_ORIGEM", "X_RELENTRE.NUMOS", "sales/consult/lists/ServicesToDeliver.cpp", nullptr},
    {"MOVIMENTO.CIDADE", "X_RELENTRE.CIDADE", "sales/consult/lists/ServicesToDeliver.cpp", nullptr},
    {"MOVIMENTO.UF", "X_RELENTRE.UF", "sales/consult/lists/ServicesToDeliver.cpp", nullptr},
    {"HIST_AMBIENTE.AMBIENTE", "X_HIST_AMBIENTE.AMBIENTE", "sales/load/DocumentLoader.cpp", nullptr},
    {"#3", "X_PARCETEMP.PARCELA", "sales/load/DocumentLoader.cpp: the instalment's number", nullptr},
    {"CONTASR.FPGTO", "X_PARCETEMP.FPGTO", "sales/load/DocumentLoader.cpp", nullptr},
    {"MOVIMENTO1.DESCRICAO", "X_MOVITEMP.DESCRICAO", "sales/load/StoredItems.cpp", nullptr},
    {"MOVIMENTO1.DESCRICAO1", "X_MOVITEMP.DESCRICAO1", "sales/load/StoredItems.cpp", nullptr},
    {"MOVIMENTO1.AMBIENTE", "X_MOVITEMP.AMBIENTE", "sales/load/StoredItems.cpp", nullptr},
    {"MOVIMENTO1.COD_PRODUTO", "X_MOVITEMP.COD_PRODUTO", "sales/load/StoredItems.cpp", nullptr},
    {"MOVIMENTO1.UM", "X_MOVITEMP.UM", "sales/load/StoredItems.cpp", nullptr},
    {"MOVIMENTO1.UN", "X_MOVITEMP.UN", "sales/load/StoredItems.cpp", nullptr},
    {"MOVIMENTO1.MODULO", "X_MOVITEMP.MODULO", "sales/load/StoredItems.cpp", nullptr},
    {"#3", "X_PARCETEMP.PARCELA", "sales/plan/PlanRows.cpp: the instalment's number", nullptr},
    {"#60", "X_PARCETEMP.FPGTO", "sales/plan/PlanRows.cpp: the payment form chosen", nullptr},
    {"MOVIMENTO1.AMBIENTE", "X_AMBIENTE.NOME", "sales/summaries/ProductLines.cpp", nullptr},
    {"PRODUTOS.DESCRICAO", "X_MOVITEMP1.DESCRICAO", "sales/summaries/ProductLines.cpp: the catalogue's", nullptr},
    {"X_MOVITEMP.COD_PRODUTO", "X_MOVITEMP1.COD_PRODUTO", "sales/summaries/ProductLines.cpp", nullptr},
    {"X_MOVITEMP.UM", "X_MOVITEMP1.UM", "sales/summaries/ProductLines.cpp", nullptr},
    {"X_MOVITEMP.AMBIENTE", "X_AMBIENTE.NOME", "sales/summaries/SummaryCopies.cpp", nullptr},
    {"#3", "X_PARCETEMP.PARCELA", "sales/tools/PlanRedo.cpp: the instalment's number", nullptr},
    {"X_MOVITEMP.AMBIENTE", "X_MOVITEMP.AMBIENTE", "sales/tools/RoomCopy.cpp", nullptr},
    {"X_MOVITEMP.DESCRICAO", "X_MOVITEMP.DESCRICAO", "sales/tools/RoomCopy.cpp", nullptr},
    {"X_MOVITEMP.DESCRICAO1", "X_MOVITEMP.DESCRICAO1", "sales/tools/RoomCopy.cpp", nullptr},
    {"X_MOVITEMP.GRUPO", "X_MOVITEMP.GRUPO", "sales/tools/RoomCopy.cpp", nullptr},
    {"MOVIMENTO1.AMBIENTE", "X_HIST_AMBIENTE.AMBIENTE", "sales/tools/RoomTools.cpp", nullptr},
    // The statements whose table is named when they run.
    {"X_MOVITEMP.DESCRICAO", "X_MOVITEMP2.DESCRICAO", "printing/dispatch/PrintWorkTables.cpp: the printed lines",
     nullptr},
    {"X_MOVITEMP.AMBIENTE", "X_MOVITEMP2.AMBIENTE", "printing/dispatch/PrintWorkTables.cpp", nullptr},
    {"X_MOVITEMP.COD_PRODUTO", "X_MOVITEMP2.COD_PRODUTO", "printing/dispatch/PrintWorkTables.cpp", nullptr},
    {"X_MOVITEMP.N_FABRICANTE", "X_MOVITEMP2.N_FABRICANTE", "printing/dispatch/PrintWorkTables.cpp", nullptr},
    {"X_MOVITEMP.VENDEDOR", "X_MOVITEMP2.VENDEDOR", "printing/dispatch/PrintWorkTables.cpp", nullptr},
    {"X_MOVITEMP.CODCLI", "X_MOVITEMP2.CODCLI", "printing/dispatch/PrintWorkTables.cpp", nullptr},
    {"X_MOVITEMP.MARCA", "X_MOVITEMP2.MARCA", "printing/dispatch/PrintWorkTables.cpp", nullptr},
    {"X_MOVITEMP.UM", "X_MOVITEMP2.UM", "printing/dispatch/PrintWorkTables.cpp", nullptr},
    {"X_MOVITEMP.UN", "X_MOVITEMP2.UN", "printing/dispatch/PrintWorkTables.cpp", nullptr},
    {"X_MOVITEMP.AMBIENTE", "X_AMBIENTE.NOME", "printing/dispatch/PrintWorkTables.cpp: the rooms", nullptr},
    {"TABDESH.DESCRI", "X_PARCETEMP.FPGTO", "printing/dispatch/PrintWorkTables.cpp: the instalments", nullptr},
    {"X_MODULO1.DESCRICAO", "MODULO1.DESCRICAO", "sales/modules/ModuleRows.cpp: a module's items, both ways", nullptr},
    {"MODULO1.DESCRICAO1", "X_MODULO1.DESCRICAO1", "sales/modules/ModuleRows.cpp", nullptr},
    {"MODULO1.GRUPO", "X_MODULO1.GRUPO", "sales/modules/ModuleRows.cpp", nullptr},
    {"MODULO1.AMBIENTE", "X_MODULO1.AMBIENTE", "sales/modules/ModuleRows.cpp", nullptr},
    {"MOVIMENTO.CODCLI", "COMISSOES.CODCLI", "finance/commissions/shareout/OrderShareOut.cpp", nullptr},
    {"MOVIMENTO.NOMCLI", "COMISSOES.NOMCLI", "finance/commissions/shareout/OrderShareOut.cpp", nullptr},
    {"MOVIMENTO.VENDEDOR", "COMISSOES.REP_COM", "finance/commissions/shareout/OrderShareOut.cpp", nullptr},
    {"FUNCIONARIOS.NOME", "COMISSOES.VENDEDOR", "finance/commissions/shareout/OrderShareOut.cpp", nullptr},
    {"ARQUITETO.DESCRICAO", "COMIARQ.ARQUITETO", "finance/commissions/shareout/OrderShareOut.cpp", nullptr},
    {"MOVIMENTO.NOMCLI", "COMIARQ.NOMCLI", "finance/commissions/shareout/OrderShareOut.cpp", nullptr},
    {"MOVIMENTO.VENDEDOR", "COMIARQ.REP_COM", "finance/commissions/shareout/OrderShareOut.cpp", nullptr},
    {"ARQUITETO.DESCRICAO", "COMIARQ.VENDEDOR", "finance/commissions/shareout/OrderShareOut.cpp: the payee's name",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"FUNCIONARIOS.NOME", "COMISSOES.VENDEDOR", "finance/commissions/payment/CommissionPayment.cpp", nullptr},
    {"ARQUITETO.DESCRICAO", "COMIARQ.VENDEDOR", "sales/save/SaveReceivables.cpp: the order's RT rows",
     "cut on purpose to the width its paper or form fixes"},
    {"#32767", "COMISSOES.OBS",
     "sales/save/SaveReceivables.cpp: the remarks of print model 7, a memo without limit (MOVIMENTO.OBS1)",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"ARQUITETO.DESCRICAO", "COMIARQ.VENDEDOR", "sales/consult/ConsultActions.cpp: the professional changed",
     "cut on purpose to the width its paper or form fixes"},
    {"ARQUITETO.DESCRICAO", "COMIARQ.VENDEDOR", "registers/people/RenameCascade.cpp: the professional renamed",
     "cut on purpose to the width its paper or form fixes"},
    {"MOVIMENTO.NOMCLI", "RTPED.NOMCLI", "sales/save/SaveWriting.cpp: the derived budget's RT shares",
     "cut on purpose to the width its paper or form fixes"},
    {"X_MOVITEMP.DESCRICAO||' '||X_MOVITEMP.DESCRICAO1", "X_MOVITEMP2.DESCRICAO",
     "printing/dispatch/PrintedLines.cpp: the head's text and complement on its line", nullptr},
    {"X_MODULO1.DESCRICAO||', '||PRODUTOS.DESCRICAO", "X_MODULO1.DESCRICAO",
     "sales/modules/ModuleWork.cpp: the material put in the item's text",
     "cut on purpose to the width its paper or form fixes"},
    {"ARQUITETO.DESCRICAO", "COMIARQ.VENDEDOR", "finance/commissions/payment/CommissionPayment.cpp",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    // Copies the search of statements does not see (a data set's rows, a
    // statement whose tables are named at run time).
    {"MOVIMENTO.CODCLI", "MOVIMENTO_M.CODCLI", "sales/consult/archive/DeadArchive.cpp: every column, both ways",
     nullptr},
    {"MOVIMENTO1.DESCRICAO1", "MOVIMENTO1_M.DESCRICAO1", "sales/consult/archive/DeadArchive.cpp", nullptr},
    {"MOVIMENTO.CODCLI", "X_CARTA.CODCLI", "registers/listings/MailingList.cpp: a client's code", nullptr},
    {"CLIENTES.CLI_NOME", "X_CARTA.NOME", "registers/listings/MailingList.cpp: the label's lines",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"CLIENTES.CLI_ENDERECO||', '||CLIENTES.CLI_NUM", "X_CARTA.ENDER", "registers/listings/MailingList.cpp",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"CLIENTES.CLI_EMAIL", "X_CARTA.EMAIL", "registers/listings/MailingList.cpp", nullptr},
    {"CLIENTES.CLI_TELEFONE", "X_CARTA.FONE", "registers/listings/MailingList.cpp",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"CLIENTES.CLI_CELULAR", "X_CARTA.CELULAR", "registers/listings/MailingList.cpp",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    // A new work site starts from the client (a data set's values).
    {"CLIENTES.CLI_NOME", "END_OBRA.OBRA", "registers/clients/ClientRules.cpp: a new work site", nullptr},
    {"CLIENTES.CLI_ENDERECO", "END_OBRA.ENDERECO", "registers/clients/ClientRules.cpp", nullptr},
    {"CLIENTES.CLI_COMPLEMENTO", "END_OBRA.COMPLEMENTO", "registers/clients/ClientRules.cpp", nullptr},
    {"CLIENTES.CLI_BAIRRO", "END_OBRA.BAIRRO", "registers/clients/ClientRules.cpp", nullptr},
    {"CLIENTES.CLI_CIDADE", "END_OBRA.CIDADE", "registers/clients/ClientRules.cpp", nullptr},
    {"CLIENTES.CLI_UF", "END_OBRA.UF", "registers/clients/ClientRules.cpp", nullptr},
    {"CLIENTES.CLI_TELEFONE", "END_OBRA.TELEFONE", "registers/clients/ClientRules.cpp", nullptr},
    {"CLIENTES.CLI_CELULAR", "END_OBRA.CELULAR", "registers/clients/ClientRules.cpp", nullptr},
    {"CLIENTES.CLI_CEP", "END_OBRA.CEP", "registers/clients/ClientRules.cpp", nullptr},
    // The sales form's job-site panel takes the client's address ("? End.Cliente:") and registers it;
    // the document keeps the site it shows, and its production order the document's.
    {"CLIENTES.CLI_TELEFONE", "END_OBRA.TELEFONE", "sales/tools/JobSites.cpp: the client's address, \"Incluir\"",
     nullptr},
    {"CLIENTES.CLI_COMPLEMENTO", "END_OBRA.COMPLEMENTO", "sales/tools/JobSites.cpp", nullptr},
    {"END_OBRA.TELEFONE", "MOVIMENTO.TELEFONE", "sales/save/SaveWriting.cpp: the site the panel shows", nullptr},
    {"END_OBRA.COMPLEMENTO", "MOVIMENTO.COMPLEMENTO", "sales/save/SaveWriting.cpp", nullptr},
    {"END_OBRA.REFERENCIA", "MOVIMENTO.REFERENCIA", "sales/save/SaveWriting.cpp: through the panel's box (100)",
     nullptr},
    {"END_OBRA.ENDERECO", "MOVIMENTO.ENDERECO", "sales/save/SaveWriting.cpp: through the panel's box (60)",
     "cut on purpose to the document's street, the width its box takes (recorded in the area guide)"},
    {"CLIENTES.CLI_REFERENCIA", "END_OBRA.REFERENCIA", "sales/tools/JobSites.cpp: the client's address, \"Incluir\"",
     nullptr},
    {"CLIENTES.CLI_REFERENCIA", "MOVIMENTO.REFERENCIA",
     "sales/tools/JobSites.cpp: \"? End.Cliente:\" through the panel's box (100)", nullptr},
    {"CLIENTES.CLI_ENDERECO||', '||CLIENTES.CLI_NUM", "MOVIMENTO.ENDERECO",
     "sales/tools/JobSites.cpp: \"? End.Cliente:\" through the panel's box (60)",
     "cut on purpose to the document's street, the width its box takes (recorded in the area guide)"},
    {"CLIENTES.CLI_TELEFONE", "MOVIMENTO.TELEFONE", "sales/save/SaveWriting.cpp: the client's address shown", nullptr},
    {"CLIENTES.CLI_COMPLEMENTO", "MOVIMENTO.COMPLEMENTO", "sales/save/SaveWriting.cpp", nullptr},
    {"MOVIMENTO.TELEFONE", "MOVENTREGA.TELEFONE", "sales/generated/ProductionOrder.cpp", nullptr},
    {"END_OBRA.OBRA", "MOVIMENTO.OBRA", "sales/tools/VendasSiteTools.cpp: the registered site shown",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"END_OBRA.ENDERECO", "MOVIMENTO.ENDERECO", "sales/tools/VendasSiteTools.cpp",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"END_OBRA.BAIRRO", "MOVIMENTO.BAIRRO", "sales/tools/VendasSiteTools.cpp",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"END_OBRA.CIDADE", "MOVIMENTO.CIDADE", "sales/tools/VendasSiteTools.cpp",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"END_OBRA.RESPONSAVEL", "MOVIMENTO.CONTATO", "sales/tools/VendasSiteTools.cpp",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"END_OBRA.EMAIL", "MOVIMENTO.ENGENHEIRO", "sales/tools/VendasSiteTools.cpp",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"CLIENTES.CLI_NOME", "MOVIMENTO.OBRA", "sales/tools/VendasSiteTools.cpp: the client's address shown",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"CLIENTES.CLI_ENDERECO||', '||CLIENTES.CLI_NUM", "MOVIMENTO.ENDERECO", "sales/tools/VendasSiteTools.cpp",
     "cut on purpose to the width its paper or form fixes (recorded in the area guide)"},
    {"CLIENTES.CLI_REFERENCIA", "END_OBRA.REFERENCIA",
     "sales/tools/VendasSiteTools.cpp: the panel's box, which registers it", nullptr},
    {"END_OBRA.REFERENCIA", "MOVIMENTO.REFERENCIA", "sales/tools/VendasSiteTools.cpp", nullptr},
    {"CLIENTES.CLI_BAIRRO", "MOVIMENTO.BAIRRO", "sales/tools/VendasSiteTools.cpp", nullptr},
    {"CLIENTES.CLI_CIDADE", "MOVIMENTO.CIDADE", "sales/tools/VendasSiteTools.cpp", nullptr},
    {"CLIENTES.CLI_EMAIL", "MOVIMENTO.ENGENHEIRO", "sales/tools/VendasSiteTools.cpp", nullptr},
    // The billing address copied from the client's, in both registers.
    {"CLIENTES.CLI_ENDERECO||', '||CLIENTES.CLI_NUM", "CLIENTES.CLI_END_COB",
     "registers/clients/ClientRules.cpp: the older register's copy", nullptr},
    {"CLIENTES.CLI_ENDERECO||', '||CLIENTES.CLI_NUM||', '||CLIENTES.CLI_COMPLEMENTO", "CLIENTES.CLI_END_COB",
     "registers/clients/ClientRules.cpp: the newer dialog's copy", nullptr},
    {"CLIENTES.CLI_BAIRRO", "CLIENTES.CLI_BAIRRO_COB", "registers/clients/ClientRules.cpp", nullptr},
    {"CLIENTES.CLI_CIDADE", "CLIENTES.CLI_CIDADE_COB", "registers/clients/ClientRules.cpp", nullptr},
    {"CLIENTES.CLI_UF", "CLIENTES.CLI_UF_COB", "registers/clients/ClientRules.cpp", nullptr},
    {"CLIENTES.CLI_CEP", "CLIENTES.CLI_CEP_COB", "registers/clients/ClientRules.cpp", nullptr},
};

// A copy statement of src/: the file and the table it writes, how many such
// statements the file has.
struct CopyStatement {
    // This is the path relative to src/, with forward slashes, as QDir::relativeFilePath returns
    // it. Together with the table it forms the key under which the search counts.
    const char* file;
    // The name is in capitals, because the search turns each table name it finds into capitals
    // before it looks it up.
    const char* table;
    // The number must be exact. A second statement added to the file for the same table fails the
    // search just as a new file would, which makes its author look at the columns it copies.
    int count;
};

// Each pair of file and table has one row. The rows go into a map where a repeated key replaces
// the earlier value, so two statements on one table are written as a count of 2, as for
// X_AMX_ENTRADA1, and not as two rows.
const CopyStatement kStatements[] = {
    {"access/maintenance/OrderCorrections.cpp", "X_MOVITEMP", 1},
    {"finance/cheques/ChequeTransfer.cpp", "X_CHEQUES", 1},
    {"finance/cheques/ScratchCheques.cpp", "X_CHEQUES", 1},
    {"operations/measurement/BookingRules.cpp", "X_NMED", 1},
    {"operations/osside/CuttingList.cpp", "X_DOS", 1},
    {"operations/osside/DeliveryReport.cpp", "X_MOVPRAZO1", 1},
    {"operations/osside/DeliveryReport.cpp", "X_RELENTRE", 1},
    {"operations/production/ProductionLines.cpp", "X_PRODUCAO", 1},
    {"operations/production/ServiceOrderAnalysis.cpp", "X_MOVENTREGA", 1},
    {"operations/serviceorders/OsDocument.cpp", "X_MOVITEMP", 1},
    {"operations/serviceorders/comparison/ClassSummary.cpp", "X_AMBIENTE", 1},
    {"operations/serviceorders/comparison/ClassSummary.cpp", "X_MOVITEMP1", 1},
    {"operations/serviceorders/comparison/OsComparison.cpp", "X_AMBIENTE", 1},
    {"operations/serviceorders/comparison/OsComparison.cpp", "X_MOVCOMPARA", 1},
    {"operations/serviceorders/comparison/OsComparison.cpp", "X_MOVDIA", 1},
    {"printing/dispatch/BudgetPreview.cpp", "X_ORCAMENTO", 1},
    {"printing/layouts/customer/StoneSummary.cpp", "X_QRT", 1},
    {"printing/serviceorders/LabelRows.cpp", "X_MOVITEMP2", 2},
    {"purchasing/purchases/PurchaseDocument.cpp", "X_AMX_ENTRADA1", 2},
    {"purchasing/stock/StockModel.cpp", "X_MOV_ESTOQUE1", 1},
    {"purchasing/stock/StockModel.cpp", "X_MOV_ESTOQUE2", 3},
    {"reports/finance/dre/DreLines.cpp", "X_DEMORESUL", 1},
    {"reports/finance/listings/JournalListing.cpp", "X_CREDEB", 1},
    {"reports/finance/listings/JournalListing.cpp", "X_RECTEMP", 1},
    {"reports/finance/movement/PeriodMovement.cpp", "X_MOVDIA", 1},
    {"reports/finance/payables/PayablesReport.cpp", "X_CARTA1", 1},
    {"reports/finance/payables/PayablesReport.cpp", "X_RECTEMP", 1},
    {"reports/finance/payables/PayablesReport.cpp", "X_RELCTAP", 1},
    {"reports/receivables/ReceivablesPrint.cpp", "X_MOVDESP1", 1},
    {"reports/receivables/ReceivablesPrint.cpp", "X_RELCTAR", 2},
    {"reports/sales/SalesMovement.cpp", "X_MOVITEMP3", 1},
    {"reports/sales/WorkAnalysis.cpp", "X_MOVENTREGA2", 1},
    {"sales/consult/ConsultWorkTables.cpp", "X_AMBIENTE2", 1},
    {"sales/consult/ConsultWorkTables.cpp", "X_MOVARQ", 1},
    {"sales/consult/ConsultWorkTables.cpp", "X_MOVENTREGA1", 1},
    {"sales/consult/ConsultWorkTables.cpp", "X_MOVITEMP4", 1},
    {"sales/consult/FinancialSituation.cpp", "X_PAREC", 1},
    {"sales/consult/lists/ServicesToDeliver.cpp", "X_MOVPRAZO1", 1},
    {"sales/consult/lists/ServicesToDeliver.cpp", "X_RELENTRE", 1},
    {"sales/load/DocumentLoader.cpp", "X_HIST_AMBIENTE", 1},
    {"sales/load/DocumentLoader.cpp", "X_PARCETEMP", 1},
    {"sales/load/StoredItems.cpp", "X_MOVITEMP", 1},
    {"sales/plan/PlanRows.cpp", "X_PARCETEMP", 1},
    {"sales/summaries/ProductLines.cpp", "X_AMBIENTE", 1},
    {"sales/summaries/ProductLines.cpp", "X_MOVITEMP1", 1},
    {"sales/summaries/SummaryCopies.cpp", "X_AMBIENTE", 1},
    {"sales/tools/PlanRedo.cpp", "X_PARCETEMP", 1},
    {"sales/tools/RoomCopy.cpp", "X_MOVITEMP", 1},
    {"sales/tools/RoomTools.cpp", "X_HIST_AMBIENTE", 1},
};

// The inserts whose table is named when they run: the copies among them
// have their columns in the table of copies (by the file); the others write
// a value first, each with why.
struct NamedAtRunTime {
    // This is the path under src/, in one row for each file. It is also what a copy's rows in
    // kCopies are found by, since the table's name cannot be read from the statement.
    const char* file;
    // It counts the places where "insert into " is followed by a %1 style placeholder, or where
    // the literal closes right after it so that a name can be appended.
    int count;
    // A text here answers for the file by itself. With nullptr the file must appear in the where
    // of at least one row of kCopies, so that the copy's columns have had their widths checked.
    const char* firstWrite;  // nullptr: a copy, its columns in kCopies
};

// This map is compared whole with what the search finds. A file that gains, loses or drops such a
// statement therefore fails until its row says the same.
const NamedAtRunTime kNamedAtRunTime[] = {
    {"finance/commissions/payment/CommissionPayment.cpp", 1, nullptr},
    {"finance/commissions/shareout/OrderShareOut.cpp", 1, nullptr},
    {"kit/db/DataSet.cpp", 1, "a data set's new row: what the form holds (its cuts recorded)"},
    {"operations/measurement/BookingRules.cpp", 1, nullptr},
    {"operations/osside/FollowUpNotes.cpp", 1, "a note typed"},
    {"printing/dispatch/PrintWorkTables.cpp", 1, nullptr},
    {"purchasing/workbooks/SheetImport.cpp", 2, "a spreadsheet's cells imported"},
    {"reports/common/ScratchRows.cpp", 1, "the report's rows; each table is a ScratchTable the search lists"},
    {"reports/finance/chart/RevenueChart.cpp", 1, "a chart's month and figures, computed"},
    {"sales/consult/archive/DeadArchive.cpp", 2, nullptr},
    {"sales/modules/ModuleRows.cpp", 1, nullptr},
    {"sales/save/SaveWriting.cpp", 1, nullptr},
};

// The bare cuts of src/: a text's `.left(…)`, `.first(…)`, `.mid(0, …)` or
// `.truncate(…)` whatever names the width (a number, a constant, a column's
// width), a statement's `left(…, n)` or `substring(… for n)` with calls
// nested inside, and the calls of the helpers that cut their argument to a
// width (kCutHelpers). A copy narrower than its source cuts through
// kit::db::shapedCut, which the recorder sees and a row above names; each
// bare cut left is read here, file by file, with why it is no such copy, or,
// where it is one, which copy (COPY). Each cut is listed as the source
// writes it: one added, taken away or swapped for another fails the search
// until the table says so.
struct BareCuts {
    // Each file that holds at least one cut has one row here, and a file without any has none. The
    // set of these names is compared for equality with the files in which the search found cuts.
    const char* file;  // under src/
    // The reason is for the reader: the test checks only that the file has a row. Whoever changes
    // a cut in the file therefore has to read this sentence again and see that it still holds.
    const char* why;
};

struct BareCut {
    // The path is joined with the cut's text into one string, so the same cut written in two files
    // counts as two different entries.
    const char* file;  // under src/
    // The text begins with the plain name the cut is called on, as in "c.banco.left(5)". Where the
    // cut follows a call's closing parenthesis, only the end is caught, as in ".left(30)". The
    // same text may therefore occur several times in one file, and it needs a row for each
    // occurrence.
    const char* text;  // the cut as written, spaces run together
};

// The helpers that cut their argument to the width given last; a new one
// shows first as a bare cut in its own body.
const char* const kCutHelpers[] = {
    "fitText",       // sales/save/SavePrepared.h
    "cut",           // operations/serviceorders/OsSave.cpp
    "cutText",       // operations/osside/DeliveryReport.cpp
    "textOrNull",    // operations/installation/InstallationEntries.cpp
    "fitLabelText",  // printing/serviceorders/LabelRows.cpp
};

// The reasons, as the rows give them.
#define TYPED "a value typed, picked or imported, cut to its own column at its first write"
// The macros are string literals, so the compiler joins them with the text beside them in a row.
// This one holds as long as the source column is not widened: a name of 60 characters passes
// left(60) unchanged, while one of 80 would lose 20.
#define NO_WIDER "copied from a column no wider than the cut, so it never cuts"
// A cut of this kind can lose text on the page or the screen, but the stored value stays whole.
#define SHOWN "shown on screen or paper, never written"
// Here the part kept is itself what the code wants, such as a name up to its separator. The rest
// of the text is not lost from any column.
#define READ "a part of a text read (a code, a date, a prefix compared), never written as the value"

// The rows explain the cuts file by file, while kBareCutTexts lists them one by one. A change to a
// cut usually touches both: the text below must match the source, and the reason here must still
// be true of it. The last cut removed from a file takes the file's row with it.
const BareCuts kBareCuts[] = {
    {"access/console/ConsoleRepairs.cpp", TYPED " (a client typed in the support console)"},
    {"access/console/StatementBuilder.cpp", READ " (a statement's text up to its end mark)"},
    {"access/localtables/RemoteAliases.cpp", TYPED},
    {"finance/advances/AdvanceEntry.cpp", "the client's name " NO_WIDER " (60); the history " TYPED},
    {"finance/cheques/ChequeDestination.cpp", TYPED " (the destination typed)"},
    {"finance/cheques/ChequeRegister.cpp", TYPED " (the cheque's boxes); two are " READ},
    {"finance/cheques/OrderCheques.cpp", TYPED "; two are " READ " (a bank picked from its list line)"},
    {"finance/cheques/ScratchCheques.cpp", NO_WIDER " (CHEQUES into X_CHEQUES, same widths)"},
    {"finance/cheques/U_Cadchec.cpp", READ " (a bank picked from its list line)"},
    {"finance/cheques/U_Lanchec.cpp", TYPED},
    {"finance/commissions/payment/CommissionPayment.cpp", "the payee's code " NO_WIDER "; the history " TYPED},
    {"finance/commissions/shareout/OrderShareOut.cpp", NO_WIDER " (the order's client, seller and the payee's code)"},
    {"finance/commissions/statements/U_Relexarque.cpp", TYPED " (the note under the statement)"},
    {"finance/ledger/EditedRow.cpp", READ " (a typed value compared as its column would keep it)"},
    {"finance/ledger/Posting.cpp", TYPED " (the posting's own texts, composed by its callers); the names " NO_WIDER},
    {"finance/manualrec/ManualReceivable.cpp", TYPED},
    {"finance/payables/PayablesEntry.cpp", TYPED "; TITUL (52) " NO_WIDER " (the supplier's 50)"},
    {"finance/payables/PaymentTrace.cpp",
     READ " (the payee compared with the cheque's EMITENTE, which keeps the same 40)"},
    {"finance/payables/Settlement.cpp", TYPED " (the cheque's number)"},
    {"finance/payablesc/PagarBaixa.cpp",
     READ " (the payee and number compared with the cheque's, which keeps the same cut)"},
    {"finance/payablesc/PagarEntrada.cpp", TYPED "; TITUL (52) " NO_WIDER " (the supplier's 50)"},
    {"finance/postings/ManualPostings.cpp", TYPED},
    {"finance/receipts/Receipt.cpp", TYPED " (the receipt's boxes); the amount in words split into its lines " SHOWN},
    {"finance/receivables/Collection.cpp", "the client and payment form " NO_WIDER "; the history " TYPED},
    {"finance/receivables/U_Recebimento.cpp", "a payment form's code " NO_WIDER "; two are " READ},
    {"kit/db/Cuts.cpp", "the kit's cut on purpose itself (shapedCut), recorded"},
    {"kit/db/DataSet.cpp", "a data set's text cut to its column's width, recorded (DataSet.h)"},
    {"kit/db/Database.cpp", SHOWN " (a failed statement's start, in the error's detail)"},
    {"kit/db/Location.cpp", READ " (a database location's server and path)"},
    {"kit/export/TextWriters.cpp", SHOWN " (a column of a fixed-width text export)"},
    {"kit/export/XlsxWriter.cpp",
     "a sheet's name, to the spreadsheet's own limit of 31; a number mask's whole part " READ},
    {"kit/report/BandBreak.cpp", SHOWN " (the lines of a band that fit before a break)"},
    {"kit/report/Fonts.cpp", SHOWN " (a text wrapped to its width)"},
    {"operations/installation/InstallationEntries.cpp", NO_WIDER
     " (the item's room and description, the installer's name, the complement, the user's name, the O.S. number, "
     "which fits any order number of up to seven digits in its 10)"},
    {"operations/installation/InstallerChange.cpp", NO_WIDER " (the installer's name, 50)"},
    {"operations/installation/InstallerPayment.cpp", "the installer's name " NO_WIDER "; the history " TYPED},
    {"operations/installation/occurrences/OccurrenceReports.cpp",
     NO_WIDER " (the order's client, address, seller and the inspector's name)"},
    {"operations/installation/occurrences/U_Boletim.cpp", READ " (a report stored before, by its first 30)"},
    {"operations/installation/statements/U_Relcolo.cpp", SHOWN},
    {"operations/measurement/BookingRules.cpp", TYPED "; the measurer, seller, architect and user " NO_WIDER},
    {"operations/osside/CuttingList.cpp", NO_WIDER " (the O.S. number, 10)"},
    {"operations/osside/DeliveryReport.cpp",
     NO_WIDER " (cutText: the O.S.'s client, 60, into 80; its number, 10, into 20)"},
    {"operations/osside/FollowUpNotes.cpp", TYPED},
    {"operations/osside/ProjectPictures.cpp", NO_WIDER " (the client's name, 60)"},
    {"operations/production/OrderItemLinks.cpp",
     READ " (an order item's and a work-order item's rooms compared by their first 30)"},
    {"operations/production/PcpPosting.cpp", NO_WIDER " (PCP1's own service text)"},
    {"operations/production/ProductionLines.cpp", NO_WIDER " (the order's heading and client, 100)"},
    {"operations/production/initial/DeliveryOrders.cpp", TYPED " (a note)"},
    {"operations/production/initial/ProductionOrders.cpp",
     "the order's client, seller and measurer " NO_WIDER "; the note " TYPED},
    {"operations/production/perorder/OrderFollowUp.cpp",
     TYPED " (the measurement's and pending item's boxes, one by its column's width)"},
    {"operations/serviceorders/OsPreparation.cpp", NO_WIDER " (a product's code)"},
    {"operations/serviceorders/OsSave.cpp",
     NO_WIDER " (the order's header into the O.S.'s; cut(): a stored item's texts and kind into the O.S. item's, the "
              "same widths); the carrier " TYPED},
    {"operations/serviceorders/OsWorkflow.cpp", NO_WIDER " (the user's name, 30)"},
    {"operations/serviceorders/ProductionPlan.cpp", NO_WIDER " (the client's name; the service text of 120)"},
    {"operations/serviceorders/romaneio/Romaneio.cpp", NO_WIDER " (the order's header into the O.S.'s)"},
    {"printing/dispatch/BudgetPreview.cpp", NO_WIDER " (the room, 50); a description " READ " up to its bracket"},
    {"printing/dispatch/PrintWorkTables.cpp", "a print work table's text cut to its column, recorded (fittedWorkText)"},
    {"printing/dispatch/PrintedLines.cpp", READ " (a description up to its comma or bracket)"},
    {"printing/layouts/U_Impedido.cpp", SHOWN},
    {"printing/layouts/U_Referencia.cpp", SHOWN},
    {"printing/layouts/U_Romaneio.cpp", SHOWN},
    {"printing/layouts/budgets/BudgetLayout.cpp", SHOWN},
    {"printing/layouts/customer/BudgetTotals.cpp", SHOWN},
    {"printing/layouts/customer/OrderTotals.cpp", SHOWN},
    {"printing/layouts/customer/SignatureBlock.cpp", SHOWN},
    {"printing/serviceorders/LabelRows.cpp",
     NO_WIDER " (fitLabelText: the O.S. items' texts into the labels' print rows, the same widths)"},
    {"printing/serviceorders/ServiceOrderModel2.cpp", SHOWN},
    {"purchasing/nfe/NfeImport.cpp", TYPED " (an invoice's issuer into PESSOA); the phone " NO_WIDER},
    {"purchasing/nfe/NfeReader.cpp", READ " (an invoice's date and day)"},
    {"purchasing/purchases/GoodsReceipt.cpp", TYPED " (the invoice's number)"},
    {"purchasing/purchases/PurchaseDocument.cpp",
     TYPED " (freight, terms, the history's text); the user's and the supplier's names " NO_WIDER},
    {"purchasing/stock/StockModel.cpp", "the card's names " NO_WIDER "; the correction's history " TYPED},
    {"purchasing/workbooks/SheetImport.cpp", TYPED " (a spreadsheet's cells imported, one by its column's width)"},
    {"purchasing/workbooks/U_ExcelShape.cpp", SHOWN},
    {"purchasing/workbooks/XmlScan.cpp", READ " (an XML text up to its closing mark)"},
    {"registers/people/DocumentChecks.cpp", READ " (a document number's first digits compared)"},
    {"registers/people/RenameCascade.cpp", READ " (the old name a share without a code is found by)"},
    {"reports/finance/listings/JournalListing.cpp",
     "the history " NO_WIDER " (60); the supplier's code and name " READ " from the history"},
    {"reports/finance/movement/PeriodMovement.cpp", NO_WIDER " (the account's name and the history, 150)"},
    {"reports/finance/payables/PayablesReport.cpp", NO_WIDER " (the parcel, the payment form, the supplier)"},
    {"reports/receivables/ReceivablesPrint.cpp", NO_WIDER " (the order, client, seller, payment form's code and name)"},
    {"reports/sales/ProductSales.cpp", SHOWN " (the listing's description column)"},
    {"reports/sales/SalesDetail.cpp", SHOWN " (the report's description column)"},
    {"reports/sales/SalesMovement.cpp", NO_WIDER " (the client's code and name)"},
    {"sales/consult/AddressEdit.cpp", TYPED " (the document's site boxes in the consultation, each to its column)"},
    {"sales/consult/ConsultActions.cpp",
     TYPED " (the comment, to its column and to a limit, the new code); the description returned is " SHOWN},
    {"sales/consult/lists/DocumentList.cpp", SHOWN},
    {"sales/modules/ModuleSave.cpp", TYPED " (the set's mark, two characters)"},
    {"sales/modules/ModuleWork.cpp", READ " (a description up to its separator)"},
    {"sales/modules/U_Vendas_mod.cpp", TYPED " (the module's remarks)"},
    {"sales/pickers/PickerPricing.cpp", READ " (a description up to its separator)"},
    {"sales/save/Repricing.cpp", READ " (a description up to its separator)"},
    {"sales/save/ItemGroups.cpp", READ " (a group's name without its trailing blanks, as the database compares it)"},
    {"sales/save/SalesSave.cpp", NO_WIDER " (fitText: the architect's name, 40)"},
    {"sales/save/SavePrepared.h", "fitText itself: each call is read in the file that makes it"},
    {"sales/save/SaveReceivables.cpp",
     "a payment form's code " NO_WIDER "; fitText: the client's, seller's and architect's names and codes " NO_WIDER
     ", the profile " TYPED "; the remarks of print model 7 through shapedCut (COMISSOES.OBS)"},
    {"sales/save/SaveRules.cpp", READ " (the client's name checked)"},
    {"sales/save/SaveWriting.cpp",
     "a payment form's code " NO_WIDER "; the set's mark, typed in two characters, " NO_WIDER
     "; fitText: the document's boxes into its header, each as wide as its box (the registered site's or the "
     "client's name, street, district, city, responsible and e-mail reach the panel's boxes cut to the header's "
     "widths through shapedCut, VendasSiteTools.cpp)"},
    {"sales/tools/JobSites.cpp", "a site's field to END_OBRA's own width, recorded; the panel's boxes take no more"},
    {"sales/tools/MaterialSubstitution.cpp", READ " (a description up to its comma)"},
    {"sales/tools/QuickEntryPricing.cpp", READ " (a group's bracket)"},
    {"sales/tools/RoomCopy.cpp", TYPED " (the room the items are copied to)"},
    {"sales/tools/VendasJointTools.cpp", TYPED " (the set's mark)"},
    {"schema/Shape.cpp", READ " (a script line's column name)"},
    {"shell/ConfigFiles.cpp", READ " (a setting's name)"},
    {"shell/HeadlessLogin.cpp", READ " (a line read)"},
    {"shell/HistoryRow.cpp", TYPED " (the history's place and text, composed)"},
    {"shell/audit/ArqLog.cpp", NO_WIDER " (the user's name, 30)"},
    {"shell/messages/Agenda.cpp", READ " (a time's hours and minutes)"},
    {"shell/routines/AmountInWords.cpp", READ " (an amount's digits)"},
};

// Each bare cut as the source writes it (spaces run together), file by
// file: a cut swapped for another in the same file fails as one added.
const BareCut kBareCutTexts[] = {
    {"access/console/ConsoleRepairs.cpp", "c.name.left(60)"},
    {"access/console/ConsoleRepairs.cpp", "c.telephone.left(30)"},
    {"access/console/StatementBuilder.cpp", "s.left(end)"},
    {"access/localtables/RemoteAliases.cpp", "typed.left(10)"},
    {"finance/advances/AdvanceEntry.cpp", "clientName.left(60)"},
    {"finance/advances/AdvanceEntry.cpp", "a.history.left(35)"},
    {"finance/cheques/ChequeDestination.cpp", "destino.left(50)"},
    {"finance/cheques/ChequeRegister.cpp", "before.documento.left(10)"},
    {"finance/cheques/ChequeRegister.cpp", "after.documento.left(10)"},
    {"finance/cheques/ChequeRegister.cpp", "c.emitente.left(kEmitenteWidth)"},
    {"finance/cheques/ChequeRegister.cpp", "c.banco.left(5)"},
    {"finance/cheques/ChequeRegister.cpp", "c.nBanco.left(30)"},
    {"finance/cheques/ChequeRegister.cpp", "c.agencia.left(5)"},
    {"finance/cheques/ChequeRegister.cpp", "c.conta.left(10)"},
    {"finance/cheques/ChequeRegister.cpp", "c.documento.left(10)"},
    {"finance/cheques/ChequeRegister.cpp", "c.emitente.left(kEmitenteWidth)"},
    {"finance/cheques/ChequeRegister.cpp", "c.banco.left(5)"},
    {"finance/cheques/ChequeRegister.cpp", "c.nBanco.left(30)"},
    {"finance/cheques/ChequeRegister.cpp", "c.agencia.left(5)"},
    {"finance/cheques/ChequeRegister.cpp", "c.conta.left(10)"},
    {"finance/cheques/ChequeRegister.cpp", "c.documento.left(10)"},
    {"finance/cheques/OrderCheques.cpp", "item.left(3)"},
    {"finance/cheques/OrderCheques.cpp", ".left(30)"},
    {"finance/cheques/OrderCheques.cpp", "t.banco.left(5)"},
    {"finance/cheques/OrderCheques.cpp", "t.nBanco.left(30)"},
    {"finance/cheques/OrderCheques.cpp", "t.agencia.left(5)"},
    {"finance/cheques/OrderCheques.cpp", "t.conta.left(10)"},
    {"finance/cheques/OrderCheques.cpp", "t.emitente.left(kEmitenteWidth)"},
    {"finance/cheques/OrderCheques.cpp", ".left(10)"},
    {"finance/cheques/ScratchCheques.cpp", "c.banco.left(5)"},
    {"finance/cheques/ScratchCheques.cpp", "c.nBanco.left(30)"},
    {"finance/cheques/ScratchCheques.cpp", "c.agencia.left(5)"},
    {"finance/cheques/ScratchCheques.cpp", "c.conta.left(10)"},
    {"finance/cheques/ScratchCheques.cpp", "c.documento.left(10)"},
    {"finance/cheques/ScratchCheques.cpp", "c.emitente.left(kEmitenteWidth)"},
    {"finance/cheques/U_Cadchec.cpp", "item.left(3)"},
    {"finance/cheques/U_Cadchec.cpp", ".left(30)"},
    {"finance/cheques/U_Lanchec.cpp", ".left(5)"},
    {"finance/cheques/U_Lanchec.cpp", ".left(30)"},
    {"finance/cheques/U_Lanchec.cpp", ".left(5)"},
    {"finance/cheques/U_Lanchec.cpp", ".left(10)"},
    {"finance/cheques/U_Lanchec.cpp", ".left(kEmitenteWidth)"},
    {"finance/cheques/U_Lanchec.cpp", ".left(10)"},
    {"finance/commissions/payment/CommissionPayment.cpp", "e.payeeCode.left(7)"},
    {"finance/commissions/payment/CommissionPayment.cpp", "e.historico.left(60)"},
    {"finance/commissions/shareout/OrderShareOut.cpp", "o.codcli.left(7)"},
    {"finance/commissions/shareout/OrderShareOut.cpp", "o.nomcli.left(60)"},
    {"finance/commissions/shareout/OrderShareOut.cpp", "s.payeeCode.left(7)"},
    {"finance/commissions/shareout/OrderShareOut.cpp", "s.payeeName.left(40)"},
    {"finance/commissions/shareout/OrderShareOut.cpp", "o.vendedor.left(40)"},
    {"finance/commissions/statements/U_Relexarque.cpp", "t.left(kNoteLength)"},
    {"finance/ledger/EditedRow.cpp", "t.left(column->charLength)"},
    {"finance/ledger/Posting.cpp", "cheque.left(10)"},
    {"finance/ledger/Posting.cpp", "p.hist.left(50)"},
    {"finance/ledger/Posting.cpp", "p.hist1.left(50)"},
    {"finance/ledger/Posting.cpp", "p.plcon.left(5)"},
    {"finance/ledger/Posting.cpp", "p.numd.left(10)"},
    {"finance/ledger/Posting.cpp", "p.parc.left(10)"},
    {"finance/ledger/Posting.cpp", "p.credit.nomfor.left(60)"},
    {"finance/ledger/Posting.cpp", "p.credit.vendedor.left(50)"},
    {"finance/ledger/Posting.cpp", "p.debit.nomfor.left(60)"},
    {"finance/manualrec/ManualReceivable.cpp", "e.clientName.left(60)"},
    {"finance/manualrec/ManualReceivable.cpp", "e.history.left(35)"},
    {"finance/manualrec/ManualReceivable.cpp", "e.clientName.left(60)"},
    {"finance/manualrec/ManualReceivable.cpp", "e.history.left(35)"},
    {"finance/payables/PayablesEntry.cpp", ".left(5)"},
    {"finance/payables/PayablesEntry.cpp", "e.numd.left(10)"},
    {"finance/payables/PayablesEntry.cpp", "e.hist1.left(50)"},
    {"finance/payables/PayablesEntry.cpp", "e.classificacao.left(10)"},
    {"finance/payables/PayablesEntry.cpp", "names.titul.left(52)"},
    {"finance/payables/PayablesEntry.cpp", ".left(10)"},
    {"finance/payables/PayablesEntry.cpp", ".left(10)"},
    {"finance/payables/PaymentTrace.cpp", "t.nomfor.left(40)"},
    {"finance/payables/Settlement.cpp", "c.documento.left(10)"},
    {"finance/payables/Settlement.cpp", "b.nCheque.left(10)"},
    {"finance/payablesc/PagarBaixa.cpp", "t.nomfor.left(40)"},
    {"finance/payablesc/PagarBaixa.cpp", "ownCheque.left(10)"},
    {"finance/payablesc/PagarEntrada.cpp", "c.documento.left(10)"},
    {"finance/payablesc/PagarEntrada.cpp", "c.plcon.left(5)"},
    {"finance/payablesc/PagarEntrada.cpp", "c.planoDescricao.left(50)"},
    {"finance/payablesc/PagarEntrada.cpp", "c.nomeFornecedor.left(52)"},
    {"finance/payablesc/PagarEntrada.cpp", "c.competencia.left(30)"},
    {"finance/payablesc/PagarEntrada.cpp", "c.observacao.left(50)"},
    {"finance/payablesc/PagarEntrada.cpp", "a.documento.left(10)"},
    {"finance/payablesc/PagarEntrada.cpp", "a.competencia.left(30)"},
    {"finance/payablesc/PagarEntrada.cpp", "a.historico.left(50)"},
    {"finance/postings/ManualPostings.cpp", "e.doc.left(10)"},
    {"finance/postings/ManualPostings.cpp", "e.historico.left(50)"},
    {"finance/receipts/Receipt.cpp", "valore.left(kWordLine)"},
    {"finance/receipts/Receipt.cpp", "r.historico.left(200)"},
    {"finance/receipts/Receipt.cpp", "r.valore.left(200)"},
    {"finance/receipts/Receipt.cpp", "r.cliente.left(kCliente)"},
    {"finance/receipts/Receipt.cpp", "r.endereco1.left(kEndereco1)"},
    {"finance/receipts/Receipt.cpp", "r.endereco2.left(kEndereco2)"},
    {"finance/receipts/Receipt.cpp", "r.emitente.left(30)"},
    {"finance/receipts/Receipt.cpp", "r.cpfCnpj.left(20)"},
    {"finance/receipts/Receipt.cpp", "r.usuario.left(35)"},
    {"finance/receipts/Receipt.cpp", "r.cliCpf.left(20)"},
    {"finance/receivables/Collection.cpp", "i.cliente.left(60)"},
    {"finance/receivables/Collection.cpp", "text.left(60)"},
    {"finance/receivables/Collection.cpp", "fpgtoCodigo.left(10)"},
    {"finance/receivables/Collection.cpp", "i.cliente.left(60)"},
    {"finance/receivables/Collection.cpp", "u.historico.left(60)"},
    {"finance/receivables/U_Recebimento.cpp", "code.left(2)"},
    {"finance/receivables/U_Recebimento.cpp", "code.left(10)"},
    {"finance/receivables/U_Recebimento.cpp", ".left(6)"},
    {"finance/receivables/U_Recebimento.cpp", "item.left(3)"},
    {"kit/db/Cuts.cpp", "text.left(width)"},
    {"kit/db/DataSet.cpp", "s.left(ci.charLength)"},
    {"kit/db/Database.cpp", "stmt.left(300)"},
    {"kit/db/Location.cpp", "line.left(colon)"},
    {"kit/db/Location.cpp", "server.left(slash)"},
    {"kit/export/TextWriters.cpp", ".left(widths[c])"},
    {"kit/export/XlsxWriter.cpp", "mask.left(dot)"},
    {"kit/export/XlsxWriter.cpp", "s.left(31)"},
    {"kit/report/BandBreak.cpp", "lines.mid(0, above)"},
    {"kit/report/Fonts.cpp", "rest.left(n + 1)"},
    {"kit/report/Fonts.cpp", "rest.left(n)"},
    {"operations/installation/InstallationEntries.cpp", "item.ambiente.left(50)"},
    {"operations/installation/InstallationEntries.cpp", "item.descricao.left(60)"},
    {"operations/installation/InstallationEntries.cpp", "e.installer.name.left(50)"},
    {"operations/installation/InstallationEntries.cpp", "copins.left(30)"},
    {"operations/installation/InstallationEntries.cpp", "e.complement.left(30)"},
    {"operations/installation/InstallationEntries.cpp", "ctx.userName.left(30)"},
    {"operations/installation/InstallationEntries.cpp", "numos.left(10)"},
    {"operations/installation/InstallerChange.cpp", "to.name.left(50)"},
    {"operations/installation/InstallerPayment.cpp", "in.installer.name.left(50)"},
    {"operations/installation/InstallerPayment.cpp", "in.historico.left(60)"},
    {"operations/installation/occurrences/OccurrenceReports.cpp", "r.cliente.left(60)"},
    {"operations/installation/occurrences/OccurrenceReports.cpp", "r.endereco.left(202)"},
    {"operations/installation/occurrences/OccurrenceReports.cpp", "r.vendedor.left(30)"},
    {"operations/installation/occurrences/OccurrenceReports.cpp", "r.vistoriador.left(30)"},
    {"operations/installation/occurrences/U_Boletim.cpp", ".left(30)"},
    {"operations/installation/statements/U_Relcolo.cpp", "t.left(150)"},
    {"operations/measurement/BookingRules.cpp", "in.nomedi.left(30)"},
    {"operations/measurement/BookingRules.cpp", "in.nomven.left(30)"},
    {"operations/measurement/BookingRules.cpp", "in.orcped.left(10)"},
    {"operations/measurement/BookingRules.cpp", "in.obs.left(50)"},
    {"operations/measurement/BookingRules.cpp", "in.nomcli.left(60)"},
    {"operations/measurement/BookingRules.cpp", "in.endereco.left(62)"},
    {"operations/measurement/BookingRules.cpp", "in.fone.left(30)"},
    {"operations/measurement/BookingRules.cpp", "in.bairro.left(30)"},
    {"operations/measurement/BookingRules.cpp", "in.cidade.left(30)"},
    {"operations/measurement/BookingRules.cpp", "in.motmed.left(120)"},
    {"operations/measurement/BookingRules.cpp", "in.perfil.left(60)"},
    {"operations/measurement/BookingRules.cpp", "in.complemento.left(60)"},
    {"operations/measurement/BookingRules.cpp", "in.referencia.left(100)"},
    {"operations/measurement/BookingRules.cpp", "in.celular.left(20)"},
    {"operations/measurement/BookingRules.cpp", "in.arquiteto.left(50)"},
    {"operations/measurement/BookingRules.cpp", "ctx.userName.left(30)"},
    {"operations/osside/CuttingList.cpp", ".left(15)"},
    {"operations/osside/DeliveryReport.cpp", "s.left(width)"},
    {"operations/osside/DeliveryReport.cpp", "cutText(o.value(QStringLiteral(\"NOMCLI\")), 80)"},
    {"operations/osside/DeliveryReport.cpp", "cutText(o.value(QStringLiteral(\"ORC_ORIGEM\")), 20)"},
    {"operations/osside/FollowUpNotes.cpp", "nOs.left(20)"},
    {"operations/osside/FollowUpNotes.cpp", "nOs.left(20)"},
    {"operations/osside/ProjectPictures.cpp", "nomcli.left(60)"},
    {"operations/production/OrderItemLinks.cpp", "w.ambiente.left(30)"},
    {"operations/production/OrderItemLinks.cpp", "o.ambiente.left(30)"},
    {"operations/production/PcpPosting.cpp", "descricao.left(120)"},
    {"operations/production/ProductionLines.cpp", "l.cliente.left(100)"},
    {"operations/production/ProductionLines.cpp", "l.gerado.left(1)"},
    {"operations/production/initial/DeliveryOrders.cpp", "note.left(150)"},
    {"operations/production/initial/ProductionOrders.cpp", ".left(60)"},
    {"operations/production/initial/ProductionOrders.cpp", ".left(50)"},
    {"operations/production/initial/ProductionOrders.cpp", ".left(50)"},
    {"operations/production/initial/ProductionOrders.cpp", "note.left(150)"},
    {"operations/production/initial/ProductionOrders.cpp", "measurer.left(50)"},
    {"operations/production/perorder/OrderFollowUp.cpp", "m.responsavel.left(40)"},
    {"operations/production/perorder/OrderFollowUp.cpp", "m.ocorrencia.left(80)"},
    {"operations/production/perorder/OrderFollowUp.cpp", "m.ambiente.left(50)"},
    {"operations/production/perorder/OrderFollowUp.cpp", ".left(width)"},
    {"operations/production/perorder/OrderFollowUp.cpp",
     ".left(column == QLatin1String(\"OCORRENCIA\") ? 80 : column == QLatin1String(\"AMBIENTE\") ? 50 : 40)"},
    {"operations/production/perorder/OrderFollowUp.cpp", "p.descricao.left(50)"},
    {"operations/production/perorder/OrderFollowUp.cpp", "p.solucao.left(20)"},
    {"operations/production/perorder/OrderFollowUp.cpp", "p.descricao.left(50)"},
    {"operations/production/perorder/OrderFollowUp.cpp", "p.solucao.left(20)"},
    {"operations/serviceorders/OsPreparation.cpp", ".left(10)"},
    {"operations/serviceorders/OsSave.cpp", ".left(width)"},
    {"operations/serviceorders/OsSave.cpp", "h.orcOrigem.left(10)"},
    {"operations/serviceorders/OsSave.cpp", "in.codcli.left(7)"},
    {"operations/serviceorders/OsSave.cpp", "in.nomcli.left(60)"},
    {"operations/serviceorders/OsSave.cpp", "in.vendedor.left(30)"},
    {"operations/serviceorders/OsSave.cpp", "in.repCom.left(40)"},
    {"operations/serviceorders/OsSave.cpp", "in.medidor.left(30)"},
    {"operations/serviceorders/OsSave.cpp", "in.obs.left(330)"},
    {"operations/serviceorders/OsSave.cpp", "in.carrier.left(40)"},
    {"operations/serviceorders/OsSave.cpp", "in.placa.left(10)"},
    {"operations/serviceorders/OsSave.cpp", "in.vendedor.left(30)"},
    {"operations/serviceorders/OsSave.cpp", "in.codcli.left(10)"},
    {"operations/serviceorders/OsSave.cpp", "cut(r.value(QString::fromLatin1(c)), w)"},
    {"operations/serviceorders/OsSave.cpp", "cut(r.value(QStringLiteral(\"LINHA\")), 1)"},
    {"operations/serviceorders/OsWorkflow.cpp", "ctx_.userName.left(40)"},
    {"operations/serviceorders/ProductionPlan.cpp", "nomcli.left(60)"},
    {"operations/serviceorders/ProductionPlan.cpp", "l.dservico.left(120)"},
    {"operations/serviceorders/romaneio/Romaneio.cpp", "in.vendedor.left(30)"},
    {"operations/serviceorders/romaneio/Romaneio.cpp", "in.codcli.left(10)"},
    {"operations/serviceorders/romaneio/Romaneio.cpp", "in.vendedor.left(30)"},
    {"operations/serviceorders/romaneio/Romaneio.cpp", "in.codcli.left(10)"},
    {"operations/serviceorders/romaneio/Romaneio.cpp", "in.vendedor.left(30)"},
    {"operations/serviceorders/romaneio/Romaneio.cpp", "in.codcli.left(10)"},
    {"operations/serviceorders/romaneio/Romaneio.cpp", "in.codcli.left(7)"},
    {"operations/serviceorders/romaneio/Romaneio.cpp", "in.nomcli.left(60)"},
    {"operations/serviceorders/romaneio/Romaneio.cpp", "in.vendedor.left(30)"},
    {"operations/serviceorders/romaneio/Romaneio.cpp", "in.repCom.left(40)"},
    {"operations/serviceorders/romaneio/Romaneio.cpp", "in.arquiteto.left(40)"},
    {"printing/dispatch/BudgetPreview.cpp", "description.left(bracket)"},
    {"printing/dispatch/BudgetPreview.cpp", "l.ambiente.left(50)"},
    {"printing/dispatch/PrintWorkTables.cpp", "s.left(width)"},
    {"printing/dispatch/PrintedLines.cpp", "description.left(comma)"},
    {"printing/dispatch/PrintedLines.cpp", "groupDescription.left(bracket)"},
    {"printing/layouts/U_Impedido.cpp", "c_.Memo1.left(500)"},
    {"printing/layouts/U_Referencia.cpp", ".left(40)"},
    {"printing/layouts/U_Romaneio.cpp", ".left(40)"},
    {"printing/layouts/budgets/BudgetLayout.cpp", "c_.Memo1.left(500)"},
    {"printing/layouts/customer/BudgetTotals.cpp", "c.Memo1.left(500)"},
    {"printing/layouts/customer/OrderTotals.cpp", "c.Memo1.left(500)"},
    {"printing/layouts/customer/SignatureBlock.cpp", "p.name.left(35)"},
    {"printing/layouts/customer/SignatureBlock.cpp", "p.name.left(40)"},
    {"printing/serviceorders/LabelRows.cpp", ".left(width)"},
    {"printing/serviceorders/LabelRows.cpp", "fitLabelText(i.value(QStringLiteral(\"AMBIENTE\")), 50)"},
    {"printing/serviceorders/LabelRows.cpp", "fitLabelText(i.value(QStringLiteral(\"DESCRICAO\")), 60)"},
    {"printing/serviceorders/LabelRows.cpp", "fitLabelText(i.value(QStringLiteral(\"DESCRICAO1\")), 120)"},
    {"printing/serviceorders/LabelRows.cpp", "fitLabelText(i.value(QStringLiteral(\"TIPO\")), 1)"},
    {"printing/serviceorders/LabelRows.cpp", "fitLabelText(i.value(QStringLiteral(\"VENDEDOR\")), 30)"},
    {"printing/serviceorders/LabelRows.cpp", "fitLabelText(i.value(QStringLiteral(\"CODCLI\")), 10)"},
    {"printing/serviceorders/LabelRows.cpp", "fitLabelText(i.value(QStringLiteral(\"COD_PRODUTO\")), 10)"},
    {"printing/serviceorders/LabelRows.cpp", "fitLabelText(i.value(QStringLiteral(\"DESCRICAO\")), 60)"},
    {"printing/serviceorders/LabelRows.cpp", "fitLabelText(i.value(QStringLiteral(\"AMBIENTE\")), 50)"},
    {"printing/serviceorders/ServiceOrderModel2.cpp", "ctx_.Memo2.left(250)"},
    {"purchasing/nfe/NfeImport.cpp", "n.xNome.left(80)"},
    {"purchasing/nfe/NfeImport.cpp", "n.xFant.left(80)"},
    {"purchasing/nfe/NfeImport.cpp", "n.xLgr.left(80)"},
    {"purchasing/nfe/NfeImport.cpp", "n.nro.left(60)"},
    {"purchasing/nfe/NfeImport.cpp", "n.xCpl.left(80)"},
    {"purchasing/nfe/NfeImport.cpp", "n.xBairro.left(80)"},
    {"purchasing/nfe/NfeImport.cpp", "n.cMun.left(10)"},
    {"purchasing/nfe/NfeImport.cpp", "n.xMun.left(80)"},
    {"purchasing/nfe/NfeImport.cpp", "n.uf.left(2)"},
    {"purchasing/nfe/NfeImport.cpp", "n.cep.left(8)"},
    {"purchasing/nfe/NfeImport.cpp", "n.cPais.left(4)"},
    {"purchasing/nfe/NfeImport.cpp", "n.xPais.left(4)"},
    {"purchasing/nfe/NfeImport.cpp", "n.fone.left(20)"},
    {"purchasing/nfe/NfeImport.cpp", "n.ie.left(20)"},
    {"purchasing/nfe/NfeImport.cpp", "n.iest.left(20)"},
    {"purchasing/nfe/NfeImport.cpp", "n.im.left(20)"},
    {"purchasing/nfe/NfeImport.cpp", "n.cnae.left(10)"},
    {"purchasing/nfe/NfeImport.cpp", ".left(30)"},
    {"purchasing/nfe/NfeReader.cpp", "dh.left(19)"},
    {"purchasing/nfe/NfeReader.cpp", "dh.left(10)"},
    {"purchasing/nfe/NfeReader.cpp", "d.mid(0, 2)"},
    {"purchasing/purchases/GoodsReceipt.cpp", "nNota.left(15)"},
    {"purchasing/purchases/PurchaseDocument.cpp", "h.tipoFrete.left(20)"},
    {"purchasing/purchases/PurchaseDocument.cpp", "ctx.userName.left(30)"},
    {"purchasing/purchases/PurchaseDocument.cpp", "h.tipoFrete.left(20)"},
    {"purchasing/purchases/PurchaseDocument.cpp", "h.prazo.left(100)"},
    {"purchasing/purchases/PurchaseDocument.cpp", "h.condicao.left(100)"},
    {"purchasing/purchases/PurchaseDocument.cpp", "ctx.userName.left(30)"},
    {"purchasing/purchases/PurchaseDocument.cpp", "h.fornecedor.left(40)"},
    {"purchasing/purchases/PurchaseDocument.cpp", "tipoFrete.left(20)"},
    {"purchasing/purchases/PurchaseDocument.cpp", "ctx.userName.left(30)"},
    {"purchasing/purchases/PurchaseDocument.cpp", "nomFor.left(50)"},
    {"purchasing/stock/StockModel.cpp", "l.cliFor.left(60)"},
    {"purchasing/stock/StockModel.cpp", "a.historico.left(60)"},
    {"purchasing/workbooks/SheetImport.cpp", ".left(t.width)"},
    {"purchasing/workbooks/SheetImport.cpp", "name.left(40)"},
    {"purchasing/workbooks/SheetImport.cpp", ".left(10)"},
    {"purchasing/workbooks/SheetImport.cpp", ".left(10)"},
    {"purchasing/workbooks/U_ExcelShape.cpp", ".text.left(200)"},
    {"purchasing/workbooks/XmlScan.cpp", "bytes.left(close < 0 ? 0 : close)"},
    {"registers/people/DocumentChecks.cpp", "d.mid(0, w1.size())"},
    {"registers/people/RenameCascade.cpp", "oldName.left(kRtSellerWidth)"},
    {"reports/finance/listings/JournalListing.cpp", "fornec.left(6)"},
    {"reports/finance/listings/JournalListing.cpp", "fornec.left(dash < 0 ? 20 : std::min(dash, 20))"},
    {"reports/finance/listings/JournalListing.cpp", "historico.left(60)"},
    {"reports/finance/movement/PeriodMovement.cpp", "text.left(150)"},
    {"reports/finance/payables/PayablesReport.cpp", ".left(52)"},
    {"reports/finance/payables/PayablesReport.cpp", ".left(10)"},
    {"reports/finance/payables/PayablesReport.cpp", ".left(20)"},
    {"reports/finance/payables/PayablesReport.cpp", "fornec.left(60)"},
    {"reports/receivables/ReceivablesPrint.cpp", "venda.left(10)"},
    {"reports/receivables/ReceivablesPrint.cpp", "cliente.left(60)"},
    {"reports/receivables/ReceivablesPrint.cpp", "vendedor.left(35)"},
    {"reports/receivables/ReceivablesPrint.cpp", "s.code.left(10)"},
    {"reports/receivables/ReceivablesPrint.cpp", "s.name.left(60)"},
    {"reports/receivables/ReceivablesPrint.cpp", ".left(60)"},
    {"reports/sales/ProductSales.cpp", ".left(60)"},
    {"reports/sales/SalesDetail.cpp", ".left(45)"},
    {"reports/sales/SalesMovement.cpp", "d.cliente.left(60)"},
    {"reports/sales/SalesMovement.cpp", "c.codcli.left(10)"},
    {"reports/sales/SalesMovement.cpp", "c.nome.left(60)"},
    {"sales/consult/AddressEdit.cpp", ".left(c.width)"},
    {"sales/consult/ConsultActions.cpp", "text.left(250)"},
    {"sales/consult/ConsultActions.cpp", "text.left(limit)"},
    {"sales/consult/ConsultActions.cpp", ".left(10)"},
    {"sales/consult/ConsultActions.cpp", "description.left(60)"},
    {"sales/consult/lists/DocumentList.cpp", ".left(25)"},
    {"sales/modules/ModuleSave.cpp", ".left(2)"},
    {"sales/modules/ModuleWork.cpp", "d.left(k - 1)"},
    {"sales/modules/U_Vendas_mod.cpp", ".left(kMemoWidth)"},
    {"sales/pickers/PickerPricing.cpp", "productDescription.left(p - 1)"},
    {"sales/pickers/PickerPricing.cpp", "groupDescription.left(p - 1)"},
    {"sales/save/Repricing.cpp", "d.left(k - 1)"},
    {"sales/save/ItemGroups.cpp", "name.left(end)"},
    {"sales/save/SalesSave.cpp", "fitText(doc.architect, 40)"},
    {"sales/save/SavePrepared.h", "s.left(width)"},
    {"sales/save/SaveReceivables.cpp", "form.left(10)"},
    {"sales/save/SaveReceivables.cpp", "form.left(2)"},
    {"sales/save/SaveReceivables.cpp", "fitText(doc_.clientName, 60)"},
    {"sales/save/SaveReceivables.cpp", "fitText(sellerCode_, 7)"},
    {"sales/save/SaveReceivables.cpp", "fitText(sellerName_, 30)"},
    {"sales/save/SaveReceivables.cpp", "fitText(doc_.profile.trimmed(), 10)"},
    {"sales/save/SaveReceivables.cpp", "fitText(a.code, 7)"},
    {"sales/save/SaveReceivables.cpp", "fitText(QString::number(doc_.client), 7)"},
    {"sales/save/SaveReceivables.cpp", "fitText(doc_.clientName, 60)"},
    {"sales/save/SaveReceivables.cpp", "fitText(doc_.seller, 40)"},
    {"sales/save/SaveReceivables.cpp", "fitText(doc_.architect, 40)"},
    {"sales/save/SaveRules.cpp", "clientName.left(20)"},
    {"sales/save/SaveWriting.cpp", "cashCode.left(2)"},
    {"sales/save/SaveWriting.cpp", "planCode.left(2)"},
    {"sales/save/SaveWriting.cpp", "substring(JUNTA from 1 for 2)"},
    {"sales/save/SaveWriting.cpp", "fitText(QString::number(doc.client), 7)"},
    {"sales/save/SaveWriting.cpp", "fitText(doc.clientName, 60)"},
    {"sales/save/SaveWriting.cpp", "fitText(p.sellerName, 30)"},
    {"sales/save/SaveWriting.cpp", "fitText(doc.seller, 40)"},
    {"sales/save/SaveWriting.cpp", "fitText(doc.architect, 40)"},
    {"sales/save/SaveWriting.cpp", "fitText(doc.marketing, 50)"},
    {"sales/save/SaveWriting.cpp", "fitText(doc.obs, 330)"},
    {"sales/save/SaveWriting.cpp", "fitText(s.obra, 50)"},
    {"sales/save/SaveWriting.cpp", "fitText(s.endereco, 60)"},
    {"sales/save/SaveWriting.cpp", "fitText(s.complemento, 60)"},
    {"sales/save/SaveWriting.cpp", "fitText(s.bairro, 30)"},
    {"sales/save/SaveWriting.cpp", "fitText(s.cidade, 30)"},
    {"sales/save/SaveWriting.cpp", "fitText(s.uf, 2)"},
    {"sales/save/SaveWriting.cpp", "fitText(s.telefone, 30)"},
    {"sales/save/SaveWriting.cpp", "fitText(s.cep, 10)"},
    {"sales/save/SaveWriting.cpp", "fitText(s.contato, 40)"},
    {"sales/save/SaveWriting.cpp", "fitText(s.engenheiro, 40)"},
    {"sales/save/SaveWriting.cpp", "fitText(s.referencia, 100)"},
    {"sales/save/SaveWriting.cpp", "fitText(doc.deliveryTerm, 30)"},
    {"sales/save/SaveWriting.cpp", "fitText(doc.profile, 15)"},
    {"sales/save/SaveWriting.cpp", "fitText(session_.userName, 30)"},
    {"sales/save/SaveWriting.cpp", "fitText(loc.field(QStringLiteral(\"DESCRICAO\")).asString(), 40)"},
    {"sales/save/SaveWriting.cpp", "fitText(QString::number(nOrigem) + u'/' + QString::number(sOrigem), 10)"},
    {"sales/save/SaveWriting.cpp", "fitText(p.sellerName, 30)"},
    {"sales/save/SaveWriting.cpp", "fitText(QString::number(doc.client), 10)"},
    {"sales/tools/JobSites.cpp", "value.left(column->width)"},
    {"sales/tools/MaterialSubstitution.cpp", "old.left(comma)"},
    {"sales/tools/QuickEntryPricing.cpp", "group.left(41)"},
    {"sales/tools/QuickEntryPricing.cpp", "group.left(bracket)"},
    {"sales/tools/RoomCopy.cpp", "to.left(kRoomWidth)"},
    {"sales/tools/VendasJointTools.cpp", ".left(2)"},
    {"schema/Shape.cpp", "part.left(end)"},
    {"shell/ConfigFiles.cpp", "line.left(eq)"},
    {"shell/HeadlessLogin.cpp", "pending_.left(eol)"},
    {"shell/HistoryRow.cpp", "place.left(600)"},
    {"shell/HistoryRow.cpp", "text.left(2000)"},
    {"shell/audit/ArqLog.cpp", "user.nome.left(40)"},
    {"shell/messages/Agenda.cpp", "time.left(5)"},
    {"shell/routines/AmountInWords.cpp", "s.left(15)"},
};

#undef TYPED
#undef NO_WIDER
#undef SHOWN
#undef READ

// The source is read while the tests run, so the source tree must be present beside the tests. The
// searches report paths relative to this directory, which is the form the tables above use.
QString sourceRoot()
{
    // The tests' directory comes from the build, so the result does not depend on the directory
    // the test is started from. The src directory is expected beside it.
    return QDir(QString::fromUtf8(testsupport::testSourceDir())).absoluteFilePath(QStringLiteral("../src"));
}

// The width of "TABLE.COLUMN" in today's scripts; 0 when it is no text column.
int widthOf(const QString& tableColumn)
{
    // Exactly two parts are accepted. A name without a dot, or with more than one, leaves the
    // table null and ends as width 0, like a misspelt name does.
    const QStringList p = tableColumn.split(u'.');
    const schema::TableShape* t = p.size() == 2 ? schema::shapes().table(p[0]) : nullptr;
    // Each lookup gives a null pointer for a name the schema lacks, and the conditional passes the
    // null on. The caller sees one answer, 0, for an unknown table, an unknown column and a column
    // that holds no text.
    const schema::ColumnShape* c = t ? t->column(p[1]) : nullptr;
    return c ? c->width : 0;
}

// A source's widest length: its columns' widths and its literals' lengths.
int widestOf(const QString& source, QString* unknown)
{
    // The sum starts at 0 and takes every part in turn. Columns that cannot be measured are added
    // to the caller's text, so the caller must look at that text before it trusts the sum.
    int n = 0;
    // The split is plain, so a literal in a source must not contain "||" itself. A source with a
    // single column gives one part.
    for (const QString& part : source.split(QStringLiteral("||"))) {
        if (part.startsWith(u'\'')) {
            // The two quotes are not part of the value. The part ', ' written with its quotes has
            // four characters and counts as 2, and '4' counts as 1.
            n += int(part.size()) - 2;
        } else if (part.startsWith(u'#')) {
            // The number after the mark is taken as the length, so #150 adds 150. It is used for
            // text the code composes, for which the schema has no column to measure.
            n += part.mid(1).toInt();
        } else {
            // A width of 0 means that the row names something the scripts do not have as text. It
            // is reported instead of being counted as an empty column, which would make the source
            // look narrower than it is.
            const int w = widthOf(part);
            if (w == 0)
                *unknown += part + u' ';
            // The sum assumes that every column is filled to its width at the same time. A street
            // of 60 with ', ' and a number of 10 would give 72, which is the most the composed
            // text can reach.
            n += w;
        }
    }
    // The result is only meaningful when nothing was added to the unknown names.
    return n;
}

// Each row goes through the same steps: measure the source, measure the target, set the row aside
// if either is unknown, then compare the widths with the presence of a reason. No database is
// opened, since the widths come from the schema's shapes.
TEST(CopiesTable, EveryCopyIsAsWideAsItsSourceOrNamesTheRuleThatCutsIt)
{
    // The three kinds of failure are collected and checked after the loop. One run then shows
    // every row that is wrong, and not just the first.
    QStringList narrower, unknown, needless;
    for (const Copy& c : kCopies) {
        QString missing;
        // The names that cannot be measured come back in missing, which is new for each row so
        // that one row's trouble is not reported with the next.
        const int from = widestOf(QString::fromLatin1(c.source), &missing);
        // The target is a single column, so it is looked up directly. The 0 that stands for an
        // unknown column is handled before any comparison.
        const int to = widthOf(QString::fromLatin1(c.target));
        if (to == 0)
            missing += QString::fromLatin1(c.target);
        // An unknown name leaves the row without a meaningful comparison: a target of 0 would look
        // narrower than any source. The row is reported under its own heading and skipped.
        if (!missing.isEmpty()) {
            unknown << QStringLiteral("%1 -> %2: no text column %3").arg(c.source, c.target, missing);
            continue;
        }
        // Equal widths are enough. A source of 60 into a target of 60 passes without a reason, and
        // into one of 50 it fails unless the row carries one. The message gives both widths, so
        // the column to widen can be seen from it.
        if (to < from && !c.cutBy)
            narrower
                << QStringLiteral("%1 (%2) -> %3 (%4), %5").arg(c.source).arg(from).arg(c.target).arg(to).arg(c.where);
        // The reverse is checked too. When a target of 50 that named a reason is widened to the 60
        // of its source, the row fails here until the reason is removed. This keeps old reasons
        // from covering a later cut.
        if (to >= from && c.cutBy)
            needless << QStringLiteral("%1 -> %2 names %3 but holds it whole").arg(c.source, c.target, c.cutBy);
    }
    // Comparing with an empty list fails if anything was collected. The joined text repeats the
    // entries one to a line, which is easier to read than the list as the test framework prints
    // it.
    EXPECT_EQ(narrower, QStringList{}) << narrower.join(u'\n').toStdString();
    EXPECT_EQ(unknown, QStringList{}) << unknown.join(u'\n').toStdString();
    EXPECT_EQ(needless, QStringList{}) << needless.join(u'\n').toStdString();
    // The number of rows goes into the test's result file as a property. It has no influence on
    // whether the test passes.
    RecordProperty("copies", int(std::size(kCopies)));
}

// The analysis of service orders copies the header columns its list names
// (kCopiedColumns) into X_MOVENTREGA, the statement built from the list at
// run time: the table has a row for each text column of the list, and none
// for a column the list leaves out.
TEST(CopiesTable, TheServiceOrderAnalysisRowsAreTheTextColumnsItCopies)
{
    // The list of columns is taken from the source text, because it is a constant inside that file
    // which the test cannot reach by including a header.
    QFile f(sourceRoot() + QStringLiteral("/operations/production/ServiceOrderAnalysis.cpp"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    // The search is for this exact spelling, spaces included. If the constant is renamed or
    // written differently the text is not found and the next line stops the test, which is better
    // than comparing with an empty list.
    const qsizetype from = text.indexOf(QStringLiteral("kCopiedColumns = {"));
    ASSERT_GE(from, 0);
    // The excerpt runs from the constant's name to the first closing brace with a semicolon after
    // it. It keeps QStringLiteral names elsewhere in the file out of the list.
    const QString list = text.mid(from, text.indexOf(QStringLiteral("};"), from) - from);
    // The group captures the name between the quotes, made of letters, digits and underscores.
    static const QRegularExpression name(QStringLiteral("QStringLiteral\\(\"(\\w+)\"\\)"));
    QStringList copied;
    // The list also names columns that hold no text. Those have width 0 in MOVENTREGA and are left
    // out, since the table of copies speaks only of text widths.
    for (const QRegularExpressionMatch& m : name.globalMatch(list))
        if (widthOf(QStringLiteral("MOVENTREGA.") + m.captured(1)) > 0)
            copied << m.captured(1);
    // The source and the table may give the columns in different orders, so both lists are sorted
    // before they are compared.
    copied.sort();
    QStringList rows;
    // A row is taken when both its target and its place fit. The dot in the prefix keeps
    // X_MOVENTREGA1 and X_MOVENTREGA2 out. The prefix is 13 characters long, so mid(13) turns
    // X_MOVENTREGA.CODCLI into CODCLI, the form in which the source lists it.
    for (const Copy& c : kCopies)
        if (QString::fromLatin1(c.target).startsWith(QStringLiteral("X_MOVENTREGA.")) &&
            QString::fromLatin1(c.where).startsWith(QStringLiteral("operations/production/ServiceOrderAnalysis.cpp")))
            rows << QString::fromLatin1(c.target).mid(13);
    rows.sort();
    // The lists must be equal, so a column copied without a row fails, and so does a row for a
    // column no longer copied or a row written twice.
    EXPECT_EQ(rows, copied);
}

// The dead archive copies every column by its name, both ways
// (sales/consult/archive/DeadArchive.cpp), so each column the two sides
// share holds the other side's every value: a text as wide, an exact number
// with as many digits and decimals (or a double precision, which keeps
// fifteen digits).
TEST(CopiesTable, TheDeadArchiveHoldsEveryColumnItCopiesWholeBothWays)
{
    // The question has a direction: whether the first column can take whatever the second one
    // holds. The loop below asks it both ways round for each pair.
    const auto holds = [](const schema::ColumnShape& to, const schema::ColumnShape& from) {
        // For a text source, a target that is not text has width 0 and fails here as well. Asked
        // in both directions, this amounts to requiring equal widths for two text columns.
        if (from.width > 0)
            return to.width >= from.width;
        // With no width and no precision there is no size to compare in the shape.
        if (from.precision == 0)
            return true;  // an integer, a date, a double, a memo: the same type both sides (schema tests)
        // Three conditions are needed, because precision alone does not settle it. A numeric(15,2)
        // has 13 digits before the point and a numeric(15,4) only 11, so the second has the same
        // precision and more decimals and still cannot hold the largest values of the first.
        if (to.precision > 0)
            return to.precision >= from.precision && to.scale >= from.scale &&
                   to.precision - to.scale >= from.precision - from.scale;
        // An exact number may also go into a double precision, but only up to 15 digits. Beyond
        // that the last digits could change on the way. Any other type without a precision is
        // refused.
        return to.definition.contains(QLatin1String("double precision"), Qt::CaseInsensitive) && from.precision <= 15;
    };
    QStringList narrower;
    // The count shows afterwards that columns were really compared.
    int compared = 0;
    // The document's header and its items are archived as two pairs of tables, each pair with the
    // live table first.
    for (const auto& [live, dead] : {std::pair{"MOVIMENTO", "MOVIMENTO_M"}, std::pair{"MOVIMENTO1", "MOVIMENTO1_M"}}) {
        const schema::TableShape* l = schema::shapes().table(QLatin1String(live));
        const schema::TableShape* d = schema::shapes().table(QLatin1String(dead));
        // Without both shapes there is nothing to compare, and the pointers are used right below,
        // so the test stops here and names the live table.
        ASSERT_TRUE(l && d) << live;
        // The loop goes over the live table's columns and looks for each in the archive by name. A
        // column that only the archive has is not visited.
        for (const schema::ColumnShape& lc : l->columns) {
            const schema::ColumnShape* dc = d->column(lc.name);
            if (!dc)
                continue;  // the copy refuses a column the other side lacks (DeadArchiveTest)
            // Only columns present on both sides count, after the ones the archive lacks have been
            // skipped.
            ++compared;
            // This is the way into the archive: the dead column must hold the live one. The
            // message gives the two definitions, the copied column's first.
            if (!holds(*dc, lc))
                narrower << QStringLiteral("%1.%2 (%3) -> %4").arg(live, lc.name, lc.definition, dc->definition);
            // This is the way back, with the arguments the other way round. A column wider in the
            // archive than in the live table passes the check above and fails here, because a
            // value restored from it might not fit.
            if (!holds(lc, *dc))
                narrower << QStringLiteral("%1.%2 (%3) -> %4").arg(dead, lc.name, dc->definition, lc.definition);
        }
    }
    // If the shapes came back almost empty, no pair would be compared and the list of narrower
    // columns would be empty too. The lower limit keeps such a run from passing.
    EXPECT_GT(compared, 100);
    EXPECT_EQ(narrower, QStringList{}) << narrower.join(u'\n').toStdString();
}

// Every copy statement of src/ is in the list: `insert into X_…`,
// `insert into … select`, and the tables a report's scratch rows replace
// (reports::ScratchTable).
TEST(CopiesTable, TheSearchOfTheSourceFindsNoCopyTheListLacks)
{
    // The first pattern takes any insert into a table whose name starts with X_, whether its
    // values come from a select or are given as parameters. It expects single spaces between the
    // words.
    static const QRegularExpression insert(QStringLiteral("insert into (X_\\w+)"),
                                           QRegularExpression::CaseInsensitiveOption);
    // The second takes an insert of any table with a list of columns followed by a select. The
    // list may not contain parentheses, and at most one space may stand on either side of it.
    static const QRegularExpression insertSelect(QStringLiteral("insert into (\\w+) ?\\([^)]*\\) ?select"),
                                                 QRegularExpression::CaseInsensitiveOption);
    // The third finds the statements whose table is not in the text: a placeholder such as %1
    // after "insert into ", or a literal that ends there with its quote and parenthesis. They are
    // counted by file alone.
    static const QRegularExpression namedAtRunTime(QStringLiteral("insert into (%\\d|\"\\))"),
                                                   QRegularExpression::CaseInsensitiveOption);
    // The fourth reads the declarations of the tables that report rows are written to, since the
    // insert itself is built in one shared place with the name put in. The captured name is the
    // first text in the braces.
    static const QRegularExpression scratchTable(
        QStringLiteral("ScratchTable k\\w+\\s*\\{\\s*QStringLiteral\\(\"(\\w+)\"\\)"));
    // Two counts are kept apart: found has a file and a table as its key, and atRunTime only a
    // file.
    QMap<QString, int> found, atRunTime;
    const QDir root(sourceRoot());
    // Only .cpp files are walked, in every directory below src/. A copy statement written in a
    // header would not be counted here.
    QDirIterator it(root.path(), {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        // A file that cannot be opened is passed over. The statements listed for it then do not
        // turn up in the source and are reported below as gone.
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        // The key uses the path from src/ on, so the lists hold the same text on every machine.
        const QString file = root.relativeFilePath(path);
        // The iterator is advanced in the loop's last clause, so the body runs once for each
        // match. The first mention of a file creates its entry with 0 before 1 is added.
        for (auto m = namedAtRunTime.globalMatch(text); m.hasNext(); m.next())
            atRunTime[file] += 1;
        for (const QRegularExpression* re : {&insert, &insertSelect, &scratchTable})
            for (auto m = re->globalMatch(text); m.hasNext();) {
                // The patterns ignore case, so the captured name may be in small letters. In
                // capitals, two spellings of one table fall under one key. Taking the match here
                // also moves the iterator on, which the continue below relies on.
                const QString table = m.next().captured(1).toUpper();
                // an `insert … select` into a work table is found by both
                if (re == &insertSelect && table.startsWith(QLatin1String("X_")))
                    continue;
                // An insert with a select into a table outside the X_ group is counted from the
                // second pattern, and one into an X_ table from the first alone. Each statement
                // therefore adds 1 and not 2.
                found[file + u' ' + table] += 1;
            }
    }
    // Finding nothing at all means that the directory is wrong or empty. The test stops and prints
    // where it looked, because an empty search would otherwise report every listed statement as
    // gone.
    ASSERT_FALSE(found.isEmpty()) << sourceRoot().toStdString();
    QMap<QString, int> listed;
    // The key is built in the same way as in the search, path, space and table, so the two maps
    // can be compared entry by entry.
    for (const CopyStatement& s : kStatements)
        listed.insert(QString::fromLatin1(s.file) + u' ' + QString::fromLatin1(s.table), s.count);
    QStringList missing, gone;
    // QMap::value gives 0 for a key that is not listed, so one comparison covers both a new
    // statement and a changed count. A new one reads "1 in the source, 0 listed", and a second one
    // added to a listed file reads "2 in the source, 1 listed".
    for (auto f = found.begin(); f != found.end(); ++f)
        if (listed.value(f.key()) != f.value())
            missing << QStringLiteral("%1: %2 in the source, %3 listed")
                           .arg(f.key())
                           .arg(f.value())
                           .arg(listed.value(f.key()));
    // The other direction looks only for keys that have vanished altogether. A count that merely
    // fell has already been reported by the loop above.
    for (auto l = listed.begin(); l != listed.end(); ++l)
        if (!found.contains(l.key()))
            gone << l.key();
    // Each statement has its columns in the table of copies.
    QStringList unpaired;
    // Listing a statement is not enough, as its widths are only checked through kCopies. This loop
    // asks for at least one row with the same file and the same target table.
    for (const CopyStatement& s : kStatements) {
        bool paired = false;
        // The file is the part of where before the first colon, the table the part of target
        // before the dot. The row for X_NMED.D01 with "operations/measurement/BookingRules.cpp: a
        // day's bookings, counted" thus pairs the X_NMED statement of that file.
        for (const Copy& c : kCopies)
            paired = paired || (QString::fromLatin1(c.where).section(u':', 0, 0) == QLatin1String(s.file) &&
                                QString::fromLatin1(c.target).section(u'.', 0, 0) == QLatin1String(s.table));
        // One matching row satisfies the check. Whether every column of the statement has a row
        // cannot be seen here, so whoever adds a column to a statement has to add its row as well.
        if (!paired)
            unpaired << QString::fromLatin1(s.file) + u' ' + QString::fromLatin1(s.table);
    }
    // The statements named at run time: each listed, each copy with its
    // columns in the table.
    QMap<QString, int> listedAtRunTime;
    // The statements named at run time are collected into a map for the comparison, and checked
    // for their columns in the same pass.
    for (const NamedAtRunTime& n : kNamedAtRunTime) {
        listedAtRunTime.insert(QString::fromLatin1(n.file), n.count);
        // A statement that writes a value for the first time copies nothing, so a reason given in
        // the list settles it before the rows are looked at.
        bool paired = n.firstWrite != nullptr;
        // Only the file is compared, because the target table is not known from the statement. A
        // row for any table with that file in its where is accepted.
        for (const Copy& c : kCopies)
            paired = paired || QString::fromLatin1(c.where).section(u':', 0, 0) == QLatin1String(n.file);
        if (!paired)
            unpaired << QString::fromLatin1(n.file);
    }
    // The maps are compared whole, so a missing file, a file too many and a wrong count all fail
    // in this one place.
    EXPECT_EQ(atRunTime, listedAtRunTime) << "inserts into a table named at run time: list each, and a copy's "
                                             "columns in the table";
    // This list holds both kinds: a file with its table for the statements with a fixed name, and
    // the file alone for those named at run time.
    EXPECT_EQ(unpaired, QStringList{}) << "statements without their columns in the table:\n"
                                       << unpaired.join(u'\n').toStdString();
    // Each entry carries both numbers, which tells a new statement from a changed count.
    EXPECT_EQ(missing, QStringList{}) << "copies the list lacks (list them, and their columns in the table):\n"
                                      << missing.join(u'\n').toStdString();
    // A statement removed from the source must also leave the list, so that the list stays a true
    // picture of the copies.
    EXPECT_EQ(gone, QStringList{});
    // The number recorded is that of the pairs of file and table, not of the statements: a pair
    // with a count of 2 adds 1 to it.
    RecordProperty("statements", int(found.size()));
}

// Every bare cut of src/ (a number of characters kept, not through
// kit::db::shapedCut) is in the table of bare cuts, with why it copies
// nothing into a column narrower than its source.
TEST(CopiesTable, EveryBareCutIsReadAndNoneCutsACopy)
{
    // a call's arguments, two calls deep
    const QString args = QStringLiteral(R"((?:[^()]|\((?:[^()]|\([^()]*\))*\))*)");
    // The helpers' names become alternatives in the last pattern, so a name added to kCutHelpers
    // is searched for without any change here.
    QStringList helpers;
    for (const char* h : kCutHelpers)
        helpers << QString::fromLatin1(h);
    // The patterns take the text methods, mid from 0, the left and substring of a statement, and
    // the helpers. The first needs at least one character between the parentheses, so a list's
    // first() is not taken. The third refuses a dot, an arrow or a letter before left, which
    // leaves methods to the first. The last wants a single word as the final argument, so a
    // helper's declaration with "int width" does not count as a call.
    const QRegularExpression cuts[] = {
        QRegularExpression(QStringLiteral(R"([\w.]*\.(?:left|first|truncate)\((?:[^()]|\([^()]*\))+\))")),
        QRegularExpression(QStringLiteral(R"([\w.]*\.mid\(\s*0\s*,(?:[^()]|\([^()]*\))+\))")),
        QRegularExpression(QStringLiteral(R"((?<![\w.>])left\s*\()") + args + QStringLiteral(R"(,\s*\w+\s*\))"),
                           QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(QStringLiteral(R"(substring\s*\()") + args + QStringLiteral(R"(\bfor\s+\w+\s*\))"),
                           QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(QStringLiteral(R"((?<![\w.:>])(?:%1)\s*\()").arg(helpers.join(u'|')) + args +
                           QStringLiteral(R"(,\s*\w+\s*\))"))};
    // Line breaks and indentation inside a call become one space, so a cut that the formatter
    // wraps still equals its row.
    static const QRegularExpression spaces(QStringLiteral(R"(\s+)"));
    // A list is used and not a set, because the number of times a cut occurs matters. The files,
    // in contrast, are needed only once each.
    QStringList found;
    QSet<QString> files;
    const QDir root(sourceRoot());
    // Headers are read as well here, since a helper can be defined in one, as fitText is in
    // sales/save/SavePrepared.h.
    QDirIterator it(root.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        const QString file = root.relativeFilePath(path);
        // Each pattern goes over the whole text on its own. A helper called on a text that is
        // itself cut with left would give two entries, one from each pattern.
        for (const QRegularExpression& re : cuts)
            for (auto m = re.globalMatch(text); m.hasNext();) {
                // The whole match is kept, from the name the method is called on to the closing
                // parenthesis, and put after the file's path. This is the form the rows are joined
                // into below.
                found << file + QStringLiteral(": ") + m.next().captured(0).replace(spaces, QStringLiteral(" "));
                // The file is noted with its first cut and stays in the set once, however many
                // follow.
                files.insert(file);
            }
    }
    // With no cut found at all the directory must be wrong, as the kit's own cut alone would give
    // one. Stopping here avoids a long list of rows reported as gone.
    ASSERT_FALSE(found.isEmpty()) << sourceRoot().toStdString();
    QStringList listed;
    // The rows are joined with the same separator as the matches. A difference of one space
    // between them would show up as both an unread cut and a gone one.
    for (const BareCut& c : kBareCutTexts)
        listed << QString::fromLatin1(c.file) + QStringLiteral(": ") + QString::fromUtf8(c.text);
    // std::set_difference requires both ranges to be sorted by the same order. Without the sorting
    // its result would be meaningless.
    found.sort();
    listed.sort();
    // The difference respects repetition. If a file has ".left(10)" three times and the table
    // lists it twice, one entry remains as unread. A cut changed from left(10) to left(20) appears
    // in both results, the new text as unread and the old one as gone.
    QStringList unread, gone;
    std::set_difference(found.begin(), found.end(), listed.begin(), listed.end(), std::back_inserter(unread));
    std::set_difference(listed.begin(), listed.end(), found.begin(), found.end(), std::back_inserter(gone));
    // The message says which of two ways to take: a copy into a narrower column goes through
    // shapedCut and gets a row in kCopies, while any other cut gets its text and its reason in the
    // two tables of bare cuts.
    EXPECT_EQ(unread, QStringList{})
        << "bare cuts the table has not read (a copy into a narrower column cuts through kit::db::shapedCut, "
           "with its row in the table of copies; any other says why in the table of bare cuts):\n"
        << unread.join(u'\n').toStdString();
    // Rows left behind by a removed cut fail too. Otherwise the same text could come back later in
    // that file without anyone reading it.
    EXPECT_EQ(gone, QStringList{}) << "cuts the table reads that the source no longer makes:\n"
                                   << gone.join(u'\n').toStdString();
    // Each file with a cut says why, and only those.
    QSet<QString> why;
    // Only the names are gathered, and a set ignores a name given twice.
    for (const BareCuts& b : kBareCuts)
        why.insert(QString::fromLatin1(b.file));
    // The equality works both ways: a file with cuts but no reason fails, and so does a reason for
    // a file that no longer cuts.
    EXPECT_EQ(why, files);
    // The number of cuts found, repetitions included, is kept with the test's results.
    RecordProperty("bareCuts", int(found.size()));
}

// The cuts recorded since `from` that no row of the table names.
QStringList unnamedCuts(qsizetype from)
{
    // The caller notes the size of the record before it runs a copy and passes it here. Cuts made
    // while the rows were being prepared, or by an earlier test, are left out in this way.
    QStringList out;
    const QList<kit::db::Cut> cuts = testsupport::recordedCuts();
    // The index starts at the noted size. When nothing was recorded since, the loop does not run
    // and the empty result lets the caller's check pass.
    for (qsizetype i = from; i < cuts.size(); ++i) {
        const kit::db::Cut& c = cuts[i];
        // Table and column are joined with a dot to give the form in which the rows name their
        // targets.
        const QString target = c.table + u'.' + c.column;
        bool named = false;
        // Only rows with a reason count. A row without one promises that nothing is cut there, so
        // a cut recorded on its target alone stays unnamed. The match is by target, as the source
        // is not compared.
        for (const Copy& row : kCopies)
            named = named || (row.cutBy && target == QLatin1String(row.target));
        // The message gives the length the value had and the width it was cut to, which shows how
        // much was lost.
        if (!named)
            out << QStringLiteral("%1 cut from %2 to %3").arg(target).arg(c.given).arg(c.width);
    }
    return out;
}

// A text of `n` characters that ends in its own mark, so a cut shows.
QString longest(int n, QChar mark)
{
    // The text is all A except for the mark at the very end. With n = 5 and the mark D it is
    // AAAAD, and cut to 4 it becomes AAAA, which has lost its mark and no longer compares equal.
    QString s(n, u'A');
    // For n = 0 the text is empty and has no last character to write to. That happens when a width
    // was asked for a column the schema does not have as text.
    if (n > 0)
        s[n - 1] = mark;
    return s;
}

// These tests need the database fixture, unlike the CopiesTable tests, which work on the schema's
// shapes and the source alone. The separate suite name lets the quick ones be run by themselves.
class CopiesDriven : public testsupport::DbTest {};

// The load copies a stored item into the seat's work row: every text column
// of both, at its stored width, comes back whole (the kind and the mark are
// read, not copied).
TEST_F(CopiesDriven, TheLoadCopiesEveryStoredTextWhole)
{
    // The columns are taken from the schema and not listed by hand, so a text column added to both
    // tables later is tested without a change here.
    const schema::TableShape* stored = schema::shapes().table(QStringLiteral("MOVIMENTO1"));
    const schema::TableShape* work = schema::shapes().table(QStringLiteral("X_MOVITEMP"));
    // Both pointers are used without a further check below, so a missing table ends the test at
    // this point.
    ASSERT_TRUE(stored && work);
    // names and params build the statement and values holds what is bound to it. texts, below, is
    // the smaller group of columns that are read back.
    QStringList names, params;
    QVariantMap values;
    QStringList texts;
    for (const schema::ColumnShape& c : stored->columns) {
        // Columns without a text width are left to their defaults. TIPO and TIPO_ITEM already
        // stand in the statement with fixed values, and naming them again would put the same
        // column in it twice.
        if (c.width == 0 || c.name == QLatin1String("TIPO_ITEM") || c.name == QLatin1String("OS") ||
            c.name == QLatin1String("TIPO"))
            continue;
        names << c.name;
        // Each parameter has the name of its column, so the map of values needs no second set of
        // keys.
        params << u':' + c.name;
        // The mark is the last digit of the column's width: 0 for a width of 60, 5 for one of 35.
        // Columns of different widths mostly end differently, which helps to recognise a value
        // that came from the wrong one.
        values.insert(c.name, longest(c.width, QChar(u'0' + c.width % 10)));
        // the kind comes back read ("5" as "1"), not copied
        if (work->column(c.name) && c.name != QLatin1String("LINHA"))
            texts << c.name;
    }
    // If the shapes gave few or no text columns, the loop below would have little to check and
    // would pass. The limit makes sure that the test really covers the item's texts.
    ASSERT_GT(texts.size(), 10);
    // The two lists were filled together, so the names and the parameters stand in the same order.
    // The item belongs to document 7, the number the load is asked for below.
    exec(QStringLiteral("insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, %1) values (1, 7, '1', '1', %2)")
             .arg(names.join(u','), params.join(u',')),
         values);
    // The position is taken after the item is stored and before it is copied, so only the load's
    // own cuts are judged.
    const qsizetype from = testsupport::recordedCuts().size();
    {
        kit::db::Transaction tr(db());
        // The 7 is the document stored above, and 3 is the user under whom the work row is read
        // back. A result of 1 says that the one item was copied; with 0 the comparison below would
        // find nothing to compare.
        ASSERT_EQ(sales::copyStoredItems(tr, 3, 7, 1, sales::StoredItemsCopy::Load), 1);
        // The copy is committed and its transaction closed with the block, so the values read back
        // are those the database really stored.
        tr.commit();
    }
    QStringList cut;
    // Each column is read by itself and compared with the value that was bound, not just with its
    // length. A value cut and one replaced both show.
    for (const QString& c : texts) {
        // The column's name comes from the schema and is put into the statement directly, as a
        // column cannot be bound as a parameter.
        const QString back = scalar(QStringLiteral("select %1 from X_MOVITEMP where USUARIO = 3").arg(c)).toString();
        // a column the load fills otherwise (the kind, the mark) is not a copy of its namesake
        if (!back.isEmpty() && back != values.value(c).toString())
            cut << QStringLiteral("%1: %2 of %3").arg(c).arg(back.size()).arg(values.value(c).toString().size());
    }
    // An entry reads like "NAME: 50 of 60", the length that came back and the length that was
    // stored.
    EXPECT_EQ(cut, QStringList{}) << cut.join(u'\n').toStdString();
    // The comparison above sees the stored columns, while this sees what the kit recorded. A cut
    // in any table the load writes fails here unless a row of kCopies gives its reason.
    EXPECT_EQ(unnamedCuts(from), QStringList{});
}

// The O.S. editor copies a stored O.S. item into the seat's work row: every
// text column it copies under its own name, at its stored width, comes back
// whole.
TEST_F(CopiesDriven, TheServiceOrderLoadCopiesEveryStoredTextWhole)
{
    // The source is the item of a service order this time, and the target is the same work table
    // that the sales load fills.
    const schema::TableShape* stored = schema::shapes().table(QStringLiteral("MOVENTREGA1"));
    const schema::TableShape* work = schema::shapes().table(QStringLiteral("X_MOVITEMP"));
    ASSERT_TRUE(stored && work);
    QStringList names, params, texts;
    QVariantMap values;
    // The statement is built as in the test above, over this table's own columns. TIPO_ITEM has
    // its fixed value in the statement, and LIQUIDACAO is left unset.
    for (const schema::ColumnShape& c : stored->columns) {
        // the kind, the delivery marks and the link are read, not copied
        if (c.width == 0 || c.name == QLatin1String("TIPO_ITEM") || c.name == QLatin1String("LIQUIDACAO"))
            continue;
        names << c.name;
        params << u':' + c.name;
        // Each value fills its column completely, so a target one character narrower is enough to
        // lose the mark.
        values.insert(c.name, longest(c.width, QChar(u'0' + c.width % 10)));
        if (work->column(c.name))
            texts << c.name;
    }
    // This again guards against a shape with too few columns, with which the loops below would
    // pass for lack of anything to compare.
    ASSERT_GT(texts.size(), 10);
    // The item is stored under document 7, to which the header passed to the load refers.
    exec(QStringLiteral("insert into MOVENTREGA1 (I_VENDAS, N_VENDAS, TIPO_ITEM, %1) values (1, 7, '1', %2)")
             .arg(names.join(u','), params.join(u',')),
         values);
    const qsizetype from = testsupport::recordedCuts().size();
    {
        kit::db::Transaction tr(db());
        // Only the number and the kind of the header are filled. They are what this test gives the
        // load to find the item by, and the other fields keep their initial values.
        operations::serviceorders::OsHeader h;
        h.codigo = 7;
        h.tipo = QStringLiteral("1");
        // The load must report exactly the one item. The 3 is the user whose work row the checks
        // below read.
        ASSERT_EQ(operations::serviceorders::loadOsItems(tr, h, 3), 1);
        tr.commit();
    }
    QStringList cut;
    for (const QString& c : texts) {
        // The value is read after the block has ended and the load is committed.
        const QString back = scalar(QStringLiteral("select %1 from X_MOVITEMP where USUARIO = 3").arg(c)).toString();
        // a column the editor does not copy stays empty
        if (!back.isEmpty() && back != values.value(c).toString())
            cut << QStringLiteral("%1: %2 of %3").arg(c).arg(back.size()).arg(values.value(c).toString().size());
    }
    EXPECT_EQ(cut, QStringList{}) << cut.join(u'\n').toStdString();
    // The loop above accepts an empty column, so by itself it would pass if the load stopped
    // copying one. These five are required to come back equal, and an empty one fails here.
    for (const char* c : {"DESCRICAO", "DESCRICAO1", "AMBIENTE", "GRUPO", "QUALICOME"})
        EXPECT_EQ(
            scalar(QStringLiteral("select %1 from X_MOVITEMP where USUARIO = 3").arg(QLatin1String(c))).toString(),
            values.value(QLatin1String(c)).toString())
            << c;
    // As with the sales load, any cut recorded on the way must have a row with its reason.
    EXPECT_EQ(unnamedCuts(from), QStringList{});
}

// "Relação de Serviços a Entregar" copies the order's client, city and
// number and its items' description and room: each at its stored width
// comes back whole.
TEST_F(CopiesDriven, TheServicesToDeliverKeepTheOrdersAndItemsTextsWhole)
{
    // The helper takes a full "TABLE.COLUMN" name, so the value follows the schema. If the column
    // is widened, the test uses the longer text by itself.
    const auto widest = [](const char* column, QChar mark) {
        return longest(widthOf(QString::fromLatin1(column)), mark);
    };
    // The order is due on 10 March 2024, inside the period asked for below. The four texts end in
    // different marks, so that two columns exchanged by the copy would be noticed even if their
    // widths were the same.
    exec(QStringLiteral("insert into MOVIMENTO (CODIGO, TIPO, VALOR, DT_ENTREGA, CODCLI, NOMCLI, ORC_ORIGEM, CIDADE, "
                        "UF) values (7, '2', 100, '2024-03-10', '1234567', :n, :o, :c, :u)"),
         {{"n", widest("MOVIMENTO.NOMCLI", u'N')},
          {"o", widest("MOVIMENTO.ORC_ORIGEM", u'O')},
          {"c", widest("MOVIMENTO.CIDADE", u'C')},
          {"u", widest("MOVIMENTO.UF", u'U')}});
    // The item is tied to the order by N_VENDAS 7. Its kind is stored as 5, which the last check
    // expects to find listed as 1.
    exec(QStringLiteral("insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, DESCRICAO, AMBIENTE, QTDE) "
                        "values (1, 7, '2', '5', :d, :a, 1)"),
         {{"d", widest("MOVIMENTO1.DESCRICAO", u'D')}, {"a", widest("MOVIMENTO1.AMBIENTE", u'A')}});
    // Taken here, after both inserts, the position leaves only the cuts of the list itself to be
    // judged.
    const qsizetype from = testsupport::recordedCuts().size();
    {
        kit::db::Transaction tr(db());
        // The request covers the whole of March 2024 for user 3. The day of the request is given
        // explicitly as well, so the result does not depend on the day the test is run.
        sales::consult::ServicesToDeliverRequest r;
        r.from = QDate(2024, 3, 1);
        r.to = QDate(2024, 3, 31);
        r.user = 3;
        r.today = QDate(2024, 3, 1);
        // One order is expected. With any other number the rows read below would not be the ones
        // this test is about.
        ASSERT_EQ(sales::consult::fillServicesToDeliver(tr, r), 1);
        tr.commit();
    }
    // This shortens the checks below. Each statement gives one value, because the fill was for one
    // order with one item.
    const auto back = [this](const char* sql) { return scalar(QString::fromLatin1(sql)).toString(); };
    // The expected value is built again from the same column and mark, so it equals what was
    // stored without being kept in a variable. The order's texts are in X_RELENTRE under CODUSU,
    // the item's in X_MOVPRAZO1 under USUARIO.
    EXPECT_EQ(back("select NOMCLI from X_RELENTRE where CODUSU = 3"), widest("MOVIMENTO.NOMCLI", u'N'));
    EXPECT_EQ(back("select NUMOS from X_RELENTRE where CODUSU = 3"), widest("MOVIMENTO.ORC_ORIGEM", u'O'));
    EXPECT_EQ(back("select CIDADE from X_RELENTRE where CODUSU = 3"), widest("MOVIMENTO.CIDADE", u'C'));
    EXPECT_EQ(back("select UF from X_RELENTRE where CODUSU = 3"), widest("MOVIMENTO.UF", u'U'));
    // The description and the room come from the item and end in D and A. The room's text
    // therefore consists of A alone, and a cut shows in its length.
    EXPECT_EQ(back("select DESCRICAO from X_MOVPRAZO1 where USUARIO = 3"), widest("MOVIMENTO1.DESCRICAO", u'D'));
    EXPECT_EQ(back("select AMBIENTE from X_MOVPRAZO1 where USUARIO = 3"), widest("MOVIMENTO1.AMBIENTE", u'A'));
    // the stone sold out of use is listed as the stone it is
    EXPECT_EQ(back("select TIPO_ITEM from X_MOVPRAZO1 where USUARIO = 3"), QStringLiteral("1"));
    // Whatever the kit shortened during the fill has to be named by a row with a reason.
    EXPECT_EQ(unnamedCuts(from), QStringList{});
}

// A new work site starts from the client, and both registers copy the
// client's address into the billing one: each at the widest the client's
// columns hold comes back whole, with no cut.
TEST_F(CopiesDriven, TheWorkSiteAndTheBillingAddressTakeTheClientsTextsWhole)
{
    // Here the table is fixed, so the helper takes the column's name alone and puts CLIENTES
    // before it.
    const auto widest = [](const char* column, QChar mark) {
        return longest(widthOf(QStringLiteral("CLIENTES.") + QLatin1String(column)), mark);
    };
    // Every value is as long as its column allows, and its last character tells the columns apart.
    // The same map serves as the parameters of the insert and, later, as the expected values.
    QVariantMap client{
        {"CLI_NOME", widest("CLI_NOME", u'N')},       {"CLI_ENDERECO", widest("CLI_ENDERECO", u'E')},
        {"CLI_NUM", widest("CLI_NUM", u'9')},         {"CLI_COMPLEMENTO", widest("CLI_COMPLEMENTO", u'C')},
        {"CLI_BAIRRO", widest("CLI_BAIRRO", u'B')},   {"CLI_CIDADE", widest("CLI_CIDADE", u'D')},
        {"CLI_UF", widest("CLI_UF", u'U')},           {"CLI_TELEFONE", widest("CLI_TELEFONE", u'T')},
        {"CLI_CELULAR", widest("CLI_CELULAR", u'L')}, {"CLI_CEP", widest("CLI_CEP", u'P')}};
    QStringList names, params;
    // The statement is built from the map's keys, so a column added to the map is stored without
    // further change. Each key is both the column's name and the parameter's.
    for (auto it = client.begin(); it != client.end(); ++it) {
        names << it.key();
        params << u':' + it.key();
    }
    // The columns named in the text are given plain values. The client has number 1, by which both
    // data sets below select it.
    exec(QStringLiteral("insert into CLIENTES (CLI_NUMERO, CLI_TIPO, CLI_DATA_CADASTRO, CLI_CPF, %1) values "
                        "(1, 1, '2024-01-10', '1', %2)")
             .arg(names.join(u','), params.join(u',')),
         client);
    // The client itself is stored by now, so from here on the record shows only the copies made
    // from it.
    const qsizetype from = testsupport::recordedCuts().size();
    // The two ways of composing the street go through the same steps: open the client's row, copy
    // the address, post, commit and read the billing street back. Each call has a transaction of
    // its own, and the second overwrites what the first one stored.
    const auto billingAfter = [&](registers::clients::BillingStreet how) {
        kit::db::Transaction tr(db());
        kit::db::DataSet row(tr);
        row.setSql(QStringLiteral("select * from CLIENTES where CLI_NUMERO = 1"));
        // The data set needs to know the table and the key it writes back to. With CLI_NUMERO as
        // the key, the post changes this client's row.
        row.setUpdateTable(QStringLiteral("CLIENTES"), {QStringLiteral("CLI_NUMERO")});
        row.open();
        // The row must be in edit before the copy sets its fields, and post comes after the copy.
        // Only then is there something for the commit to keep.
        row.edit();
        registers::clients::copyAddressToBilling(row, how);
        row.post();
        tr.commit();
        // The value is read after the commit and not from the data set, so what is compared is
        // what the column could really hold.
        return scalar(QStringLiteral("select CLI_END_COB from CLIENTES")).toString();
    };
    // The expected street is put together here from the client's values, with a comma and a space
    // between them. Its length is the width of the street plus 2 plus the width of the number, the
    // longest that can occur.
    const QString street =
        client.value("CLI_ENDERECO").toString() + QStringLiteral(", ") + client.value("CLI_NUM").toString();
    // The shorter form is tested first. It must contain the street and the number only, although
    // the client has a complement too.
    EXPECT_EQ(billingAfter(registers::clients::BillingStreet::StreetAndNumber), street);
    // The longer form adds another comma, a space and the complement, so it needs 2 more
    // characters and the complement's width. This is the composition that decides how wide
    // CLI_END_COB has to be.
    EXPECT_EQ(billingAfter(registers::clients::BillingStreet::WithComplement),
              street + QStringLiteral(", ") + client.value("CLI_COMPLEMENTO").toString());
    // The other parts of the address go into columns of the same name with _COB at the end, BAIRRO
    // into CLI_BAIRRO_COB for example. They are checked once, after both copies have run.
    for (const char* c : {"BAIRRO", "CIDADE", "UF", "CEP"})
        EXPECT_EQ(scalar(QStringLiteral("select CLI_%1_COB from CLIENTES").arg(QLatin1String(c))).toString(),
                  client.value(QStringLiteral("CLI_") + QLatin1String(c)).toString())
            << c;
    {
        // The new site is made in a transaction of its own, opened after the billing copies have
        // been committed.
        kit::db::Transaction tr(db());
        // The client is only read here, so this data set is given no table to update, in contrast
        // to the site's.
        kit::db::DataSet owner(tr);
        owner.setSql(QStringLiteral("select * from CLIENTES where CLI_NUMERO = 1"));
        owner.open();
        kit::db::DataSet site(tr);
        // The data set is opened for its columns. The test needs no existing site, as it appends
        // its own row.
        site.setSql(QStringLiteral("select * from END_OBRA"));
        site.setUpdateTable(QStringLiteral("END_OBRA"), {QStringLiteral("CODIGO")});
        site.open();
        // append starts the new row that the values then go into, so it has to precede both
        // setValue and the prefill. The key is set by hand, as the row is posted without the
        // site's dialog.
        site.append();
        site.setValue(QStringLiteral("CODIGO"), 1);
        // The first argument is the row being filled, the second the client it is filled from.
        registers::clients::prefillWorkSite(site, owner);
        // The post sends the row to the database and the commit keeps it. The checks below read it
        // from outside this transaction.
        site.post();
        tr.commit();
    }
    // The site's name is checked by itself, because its column is called OBRA while the client's
    // is CLI_NOME.
    EXPECT_EQ(scalar(QStringLiteral("select OBRA from END_OBRA")).toString(), client.value("CLI_NOME").toString());
    // For these columns the client's name is the site's with CLI_ before it, so one loop covers
    // them. A column the prefill left out would come back empty and fail.
    for (const char* c : {"ENDERECO", "COMPLEMENTO", "BAIRRO", "CIDADE", "UF", "TELEFONE", "CELULAR", "CEP"})
        EXPECT_EQ(scalar(QStringLiteral("select %1 from END_OBRA").arg(QLatin1String(c))).toString(),
                  client.value(QStringLiteral("CLI_") + QLatin1String(c)).toString())
            << c;
    // One check covers both billing copies and the new site, since the position was taken before
    // the first of them.
    EXPECT_EQ(unnamedCuts(from), QStringList{});
}

// The credit/debit listing: a debit carrying the widest group its journal
// keeps prints, its parcel cut to the ten the paper gives it, a cut the
// table names.
TEST_F(CopiesDriven, TheListingsParcelIsTheOneCutItRecords)
{
    // The debit is dated 5 March 2024, within the period filtered below. Its group fills RECUR to
    // the last character and ends in R, so the listing has more to put in the parcel than fits.
    exec(QStringLiteral("insert into LANDEB (CODIGO, CONTA, DTLAN, CODFOR, DEBIT, HIST, RECUR) values "
                        "(1, 'BB', '2024-03-05', 9, 70, 'PAGTO', :r)"),
         {{"r", longest(widthOf(QStringLiteral("LANDEB.RECUR")), u'R')}});
    // The insert is done, so the cuts that follow belong to reading and storing the listing.
    const qsizetype from = testsupport::recordedCuts().size();
    // The lines are declared outside the block, because they are used after the transaction that
    // read them has ended.
    QVector<QVariantMap> lines;
    {
        kit::db::Transaction tr(db());
        // The filter takes the whole month and the debits alone, so the one debit stored above is
        // what the listing has to show.
        reports::financial::JournalFilter f;
        f.from = QDate(2024, 3, 1);
        f.to = QDate(2024, 3, 31);
        f.journals = reports::financial::Journals::Debits;
        lines = reports::financial::journalLines(tr, f);
    }
    // Storing the lines works on the database itself and not on the transaction above, which is
    // closed by now. An empty result would mean that nothing was stored, and the checks below
    // would have no row to read.
    ASSERT_TRUE(reports::financial::storedForPrint(db(), 4, lines).has_value());
    // Ten times A is expected, without the R. The mark stood at the end of the wider RECUR, so its
    // absence shows that the text was shortened from the right and that its start was kept.
    EXPECT_EQ(scalar(QStringLiteral("select PARC from X_RECTEMP where USUARIO = 4")).toString(), QString(10, u'A'));
    // Only the part of the record from the noted position on is taken, so cuts from other tests do
    // not disturb the count.
    const QList<kit::db::Cut> cuts = testsupport::recordedCuts().mid(from);
    // Exactly one cut is expected. The test stops on any other number, which also protects the
    // access to the first element on the next line.
    ASSERT_EQ(cuts.size(), 1);
    // The one cut must be on the parcel. The account and the history go through whole, or they
    // would have added cuts of their own.
    EXPECT_EQ(cuts[0].table + u'.' + cuts[0].column, QStringLiteral("X_RECTEMP.PARC"));
    // The parcel's row in kCopies carries a reason, so the cut counts as named. Taking the reason
    // away from that row makes this check fail.
    EXPECT_EQ(unnamedCuts(from), QStringList{});
}

// The summary's product lines ("&Imprimir" with the summary, "Impressão do
// Resumo Completo") take the catalogue's description of each product: the
// longest one comes back whole, and nothing is cut on the way.
TEST_F(CopiesDriven, TheSummarysProductLineKeepsTheCataloguesWholeDescription)
{
    // The description is as long as the catalogue allows and ends in D, so a column in the summary
    // that is one character too narrow would change it.
    const QString description = longest(widthOf(QStringLiteral("PRODUTOS.DESCRICAO")), u'D');
    // The product's number 4321 is the code that the item below carries as text, which is how the
    // summary gets from the item to the catalogue.
    exec(QStringLiteral("insert into PRODUTOS (CODIGO, LINHA, DESCRICAO, UN) values (4321, '1', :d, 'M2')"),
         {{"d", description}});
    // The item has the short description GRANITO of its own, different from the catalogue's. The
    // final check can therefore tell which of the two the summary's line took.
    exec(
        QStringLiteral("insert into X_MOVITEMP (COD1, COD2, USUARIO, COD_PRODUTO, DESCRICAO, LINHA, QTDE, QTDE_M2, "
                       "TOTAL_VISTA, AMBIENTE, UM) values (1, 1, 3, '4321', 'GRANITO', '1', 1, 2, 600, 'COZINHA', "
                       "'M2')"));
    // Both rows are stored before the position is taken, so only the cuts of the summary count.
    const qsizetype from = testsupport::recordedCuts().size();
    {
        kit::db::Transaction tr(db());
        // The items are first gathered from the work table of user 3 and then written as lines,
        // both in the same transaction. At least one line must result, but the number is left
        // open, as the product's own line is picked out below.
        ASSERT_GT(sales::writeProductLines(tr, 3, sales::scratchProductItems(tr, 3)), 0);
        tr.commit();
    }
    // The product's code is part of the condition because the summary may hold more than one line
    // for the user.
    EXPECT_EQ(scalar(QStringLiteral("select DESCRICAO from X_MOVITEMP1 where USUARIO = 3 and COD_PRODUTO = '4321'"))
                  .toString(),
              description);
    // The comparison above covers the description alone. This one makes sure that no other text of
    // the summary was shortened without a reason in the table.
    EXPECT_EQ(unnamedCuts(from), QStringList{});
}

}  // namespace
