// "Relatório de Contas a Pagar / Pagas": payables grouped (by a date, the
// supplier, a cost centre, a cost centre and its chart account), each group
// with its column header, its rows and the sums of "Valor" and "Valor Pago",
// the report's totals at the end. The payables list prints its last search
// with it, the cost-centre report its own rows.
#pragma once

#include "kit/report/Report.h"
#include "kit/report/RowSource.h"

#include <QByteArray>
#include <QStringList>

namespace finance::payablesc {

struct RelPagarOptions {
    QString companyName;
    QByteArray logo;           // EMPRESA.LOGO; empty or no picture: none
    QString periodLabel;       // "Período: 01/03/2024 até 31/03/2024 - Filtrado por: ..."
    QStringList groupFields;   // the group breaks
    QString groupCaption;      // a field printed at the head of each group ("CCUDESCRICAO"), or none
    bool withHistory = false;  // "Relatório com histórico": HIST1 on a second line
    QString fileName;          // what the preview's PDF and spreadsheet exports suggest
};

class RelPagar : public kit::report::Report {
public:
    RelPagar(QVector<QVariantMap> rows, const RelPagarOptions& o);

    kit::report::VariantRows& rows() { return rows_; }

private:
    void relRelatorioDetalheBeforePrint(kit::report::Band& band, bool& print);

    kit::report::VariantRows rows_;
    RelPagarOptions o_;
    kit::report::Band* detail_ = nullptr;
};

}  // namespace finance::payablesc

namespace kit::db {
class Database;
}

namespace finance::payablesc {

// The first row of EMPRESA, as the payables prints head their pages and
// write the receipt.
struct Empresa {
    QString nome;
    QString endereco;
    QString bairro;
    QString cidade;
    QString estado;
    QString cnpj;
    QByteArray logo;
};
Empresa readEmpresa(kit::db::Database& db);

inline const QString kRelatorioSemDados = QStringLiteral("Relatório sem dados, efetue uma Pesquisa primeiro...");

}  // namespace finance::payablesc
