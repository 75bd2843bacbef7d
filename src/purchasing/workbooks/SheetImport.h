// Supplier price lists read from a workbook into products. Three variants
// share one shape (TF_Excels, TF_ExcelKv, TF_ExcelQD): the sheet's rows are
// staged in the connection's own scratch table ("Criar Arquivo"), checked
// whole, then written to the catalogue in one transaction ("Exportar").
// TF_Excel has its own: cost updates by manufacturer's code and inclusions.
#pragma once

#include "purchasing/workbooks/WorkbookReader.h"

#include <QDate>
#include <QStringList>
#include <functional>

namespace kit::db {
class Database;
class Transaction;
}  // namespace kit::db

namespace purchasing::workbooks {

enum class Shape { Kv, QD, S };

inline const QString kSomaAliquotas = QStringLiteral("Soma da Aliqutas não pode ser maiou ou igual a 100");
inline const QString kExportacaoConcluida = QStringLiteral("Exportação Concluida");
// A staging imported already: its rows wait for the next one.
inline const QString kPlanilhaJaImportada =
    QStringLiteral("Esta planilha já foi importada; prepare o arquivo de novo para importá-la outra vez.");

// A row or option the import refuses: nothing is written.
class ImportRefused : public std::runtime_error {
public:
    explicit ImportRefused(const QString& m) : std::runtime_error(m.toStdString()) {}
};

// The sheet's rows from the second into the shape's scratch table (emptied
// first), apostrophes removed (and the shape's own cleaning); rows without a
// description dropped. Each row keeps its sheet line as CODIGO. Throws
// ImportRefused for a cell too wide for any text ("Linha 7: ...").
int stageSheet(kit::db::Database& db, Shape shape, const Sheet& sheet);

struct ShapeOptions {
    bool calcular = false;    // "Calcular Vlr. de Venda:"
    bool arredondar = false;  // "Com arredondamento"
    bool importado = false;   // "Importado" (TF_ExcelKv)
    double st = 0;            // "ST-(%)" (TF_ExcelKv)
    double fretePorTon = 0;   // "Vlr. Frete p/Ton." (TF_ExcelKv)
    double frete = 0;         // "Frete:" (TF_Excels, an amount)
    double imposto = 0;
    double ganho = 0;
    double comissao = 0;
    double desconto = 0;
    QString fornecedor;  // the chosen supplier (TF_Excels with "Fornecedor:")
    QString linha;       // "LINHA:" (TF_Excels)
};

struct ImportResult {
    int written = 0;
    QStringList existing;  // TF_Excels: the products already there (its memo)
};

using Progress = std::function<void(int done, int total)>;

// Checks every staged row, then writes, and marks the staging imported.
// Throws ImportRefused (the sum of the percentages, a bad line, a staging
// imported already: kPlanilhaJaImportada) before anything is written.
ImportResult importStaged(kit::db::Database& db, Shape shape, const ShapeOptions& o, const QDate& today,
                          const Progress& progress = {});

// The freight per unit: the weight per piece (or per m² for "M2") times the
// freight per ton; 0 without pieces per box (or m² per box).
double freightPerUnit(const QString& un, double peso, double pcCx, double unm2, double fretePorTon);

// TF_Excel: "Exportar" stages columns B and C ("Atualizar") or B to G
// ("Incluir"); "Calcular" updates costs and prices; "Incluir" adds products.
int stageExcel(kit::db::Database& db, bool atualizar, const Sheet& sheet);
struct CalcResult {
    QStringList notFound;    // Memo1
    QStringList notInSheet;  // Memo2
    QString lastGroup;       // "Grupo"
};
// Each product is priced from its freight and percentages as they stand
// when its row comes (held until the end); progress(done, total) after each
// sheet row.
CalcResult calcularExcel(kit::db::Database& db, bool arredondar, const Progress& progress = {});
struct IncludeResult {
    QStringList existing;  // Memo3
    int written = 0;
};
// Marks the staging imported; one imported already is refused
// (ImportRefused, kPlanilhaJaImportada) and writes nothing.
IncludeResult incluirExcel(kit::db::Database& db, const QDate& today);

}  // namespace purchasing::workbooks
