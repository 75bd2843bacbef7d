// The printed lists of five registers (clients, suppliers, architects,
// contacts, employees): the query each chooser runs, the block of lines each
// row prints, the report itself and the columns of the spreadsheet export
// (clients and architects).
#pragma once

#include "registers/clients/U_Printcli.h"

#include "kit/report/Report.h"

#include <QPair>
#include <QVariantMap>
#include <QVector>
#include <optional>

namespace registers {

enum class Listing { Clientes, Fornecedores, Arquitetos, Contatos, Funcionarios };

struct ListingSpec {
    QString chooser;         // form name, "TF_Relcli"
    QString windowTitle;     // "Relação de Clientes"
    QString reportTitle;     // the title the page header prints
    QString byCode, byName;  // the two order buttons' captions
    QString baseSql;         // "SELECT * FROM CLIENTES "
    QString codeOrder, nameOrder;
    bool pageNumber = true;   // "Pag.:" in the header
    bool exportable = false;  // "Salvar em Excel"
};
const ListingSpec& listingSpec(Listing l);

struct ListingQuery {
    QString sql;
    QVariantMap params;
};
// The chooser's query, by name when `alphabetical`; the client list may be
// limited to one seller's clients (CLI_VENDEDOR equal to the name, bound).
ListingQuery listingQuery(Listing l, bool alphabetical, const std::optional<QString>& seller = std::nullopt);

// "Rua-Bairro  CEP: 00000-000 - Cidade-UF" of a row (a client's with its
// complement: "Rua Compl - Bairro  CEP: ...").
QString listingAddress(Listing l, const QVariantMap& row);

// The lines of one row's block: each line a list of (caption, text).
using BlockLine = QVector<QPair<QString, QString>>;
QVector<BlockLine> listingBlock(Listing l, const QVariantMap& row);

// The spreadsheet columns: (field, title).
QVector<QPair<QString, QString>> listingExportColumns(Listing l);

inline const QString kSellerRequired = QStringLiteral("É necessário selecionar um funcionario");
inline const QString kNothingToExport = QStringLiteral("Não possui registros para exportar");

// The report: A4 portrait, the company's name, the title, the date and time
// (and the page number) on every page, one block per row.
class ListingReport : public kit::report::Report {
public:
    ListingReport(Listing l, const QVector<QVariantMap>& rows, const CompanyLines& company);

private:
    Listing listing_;
    kit::report::VariantRows rows_;
};

}  // namespace registers
