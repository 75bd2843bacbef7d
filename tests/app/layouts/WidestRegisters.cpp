// The listings and labels of the registers and the audit log, filled with the widest values.
#include "EveryLayout.h"

#include "registers/clients/U_Printcli.h"
#include "registers/listings/RegisterListings.h"
#include "registers/listings/U_Relserv.h"
#include "registers/listings/U_Rexame.h"
#include "registers/listings/Uetiqueta.h"
#include "registers/people/U_Printfun.h"
#include "shell/audit/ArqLogSearch.h"
#include "shell/audit/U_Arqlog1.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"
#include "kit/report/RowSource.h"

namespace everylayout {

namespace {

// The company as the sheets and listings read it, at its widest.
registers::CompanyLines widestCompanyLines()
{
    // The row is read once and its four texts are handed over by position: name, CNPJ, city,
    // state. A change in the order of the fields of CompanyLines would have to be followed here.
    const QVariantMap e = widestRow("EMPRESA");
    return {e.value("NOME").toString(), e.value("CNPJ").toString(), e.value("CIDADE").toString(),
            e.value("ESTADO").toString()};
}

}  // namespace

// Pairs a layout's name with a function that makes its documents. Building the table writes and
// prints nothing: rows go into the database when a function is called, so each function inserts
// what its own query needs before it opens a transaction. The functions outlive this call, which
// is why they capture just `this`.
AreaLayouts EveryLayoutTest::registersLayouts()
{
    AreaLayouts out;
    out.filled = {
        {"ListingReport",
         [this] {
             insertWidest("CLIENTES", {{"CLI_NUMERO", 999999}});
             insertWidest("FORNECEDORES");
             insertWidest("ARQUITETO");
             insertWidest("CONTATOS");
             insertWidest("FUNCIONARIOS");
             std::vector<Document> docs;
             using registers::Listing;
             for (Listing l : {Listing::Clientes, Listing::Fornecedores, Listing::Arquitetos, Listing::Contatos,
                               Listing::Funcionarios}) {
                 // The same flag, true, is passed for all five listings. The query carries its SQL
                 // and its parameters together, and both go to queryRows.
                 const registers::ListingQuery q = registers::listingQuery(l, true);
                 // A fresh transaction for each listing, opened after the five inserts. It is
                 // declared before the report, so it is destroyed after it and is still there
                 // while generate reads the rows.
                 kit::db::Transaction tr(db());
                 registers::ListingReport report(l, kit::report::queryRows(tr, q.sql, q.params), widestCompanyLines());
                 docs.push_back(generate(report));
             }
             return docs;
         }},
        {"TF_Printcli",
         [this] {
             return std::vector<Document>{generate(std::make_unique<registers::TF_Printcli>(widestRow("CLIENTES")))};
         }},
        {"TF_Dfaturamento",
         [this] {
             registers::TF_Dfaturamento sheet(widestRow("CLIENTES"), widestCompanyLines(), capitals(40),
                                              QDate(2026, 12, 28));
             return std::vector<Document>{generate(sheet)};
         }},
        {"TF_Printfun",
         [this] {
             // Another code than the 999997 of TF_Rexame, so both employees can stand in the table
             // together. The select below has no condition: whatever the table holds by then goes
             // on the card.
             insertWidest("FUNCIONARIOS", {{"CODIGO", 999998}});
             kit::db::Transaction tr(db());
             kit::db::DataSet rows(tr);
             rows.setSql(QStringLiteral("select * from Funcionarios"));
             // The data set is opened before the card gets it. The order of declaration,
             // transaction, rows, card, makes them go in the reverse order, the card first.
             rows.open();
             registers::TF_Printfun card(rows);
             return std::vector<Document>{generate(card)};
         }},
        {"TF_Rexame",
         [this] {
             insertWidest("FUNCIONARIOS", {{"CODIGO", 999997}});
             kit::db::Transaction tr(db());
             kit::db::DataSet rows(tr);
             rows.setSql(QStringLiteral("select * from Funcionarios"));
             rows.open();
             registers::TF_Rexame list(rows, widestRow("EMPRESA").value("NOME").toString());
             return std::vector<Document>{generate(list)};
         }},
        {"TF_Relserv",
         [this] {
             insertWidest("SERVICO");
             kit::db::Transaction tr(db());
             kit::db::DataSet rows(tr);
             rows.setSql(QStringLiteral("select * from Servico Order By DESCRICAO"));
             rows.open();
             registers::TF_Relserv list(rows);
             return std::vector<Document>{generate(list)};
         }},
        {"TF_Arqlog1",
         [this] {
             // Two users on the latest day: a block each, by day and by period.
             insertWidest("ARQLOG", {{"CODIGO", 1}});
             // The first row keeps the user code of the widest row and this one replaces it with
             // 999998, which is what splits the day into two blocks.
             insertWidest("ARQLOG", {{"CODIGO", 2}, {"CODUSU", 999998}});
             // The search covers the whole of December 2026 and names no user, so the rows of both
             // users can come back.
             const shell::LogSearch s = shell::logSearchPeriod(QDate(2026, 12, 1), QDate(2026, 12, 31), QString());
             kit::db::Transaction tr(db());
             kit::db::DataSet rows(tr);
             rows.setSql(s.sql);
             // The parameters are bound by the names the search gave them, after the SQL is set
             // and before the rows are opened.
             for (auto it = s.params.cbegin(); it != s.params.cend(); ++it)
                 rows.bind(it.key(), it.value());
             rows.open();
             // Both layouts read the one open data set, so they are generated while it lives, the
             // day first and then the period.
             shell::TF_Arqlog1 day(rows, false, QString(), QString());
             shell::TF_Arqlog1 period(rows, true, QStringLiteral("01/12/2026"), QStringLiteral("28/12/2026"));
             return std::vector<Document>{generate(day), generate(period)};
         }},
        {"TfrmEtiqueta",
         [this] {
             // Three addressees: a full pair and one alone on its line.
             const QVariantMap row = widestRow("X_CARTA");
             registers::TfrmEtiqueta labels({row, row, row});
             return std::vector<Document>{generate(labels)};
         }},
        {"TfrmEtiqueta1",
         [this] {
             registers::TfrmEtiqueta1 report({widestRow("X_CARTA"), widestRow("X_CARTA")});
             return std::vector<Document>{generate(report)};
         }},
    };
    return out;
}

}  // namespace everylayout
