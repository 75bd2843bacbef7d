// What "&Imprimir" prints, decided from the document, the parameter record,
// the user's rights and the company's CNPJ before anything is written: the
// main layout (two tables, one for budgets and one for orders, read top to
// bottom, the first matching row wins), the order's check report, the
// summary and the companion sheets, in the order they are shown. The tables
// are data, so a firm's layout is one more row.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <span>

namespace printing {

// Firms with a print of their own.
namespace printfirms {
inline const QString kCorvale = QStringLiteral("90.000.002/0001-02");
inline const QString kBrenol = QStringLiteral("90.000.023/0001-23");
inline const QString kQrt = QStringLiteral("90.000.019/0001-19");
inline const QString kVsn = QStringLiteral("90.000.024/0001-24");
inline const QString kLum = QStringLiteral("90.000.025/0001-25");
inline const QString kResumoSimples = QStringLiteral("90.000.013/0001-13");
}  // namespace printfirms

inline const QString kOpcao6Obrigatoria = QStringLiteral("É obrigatorio estar marcado a opção 6.");

struct DispatchFacts {
    bool order = false;   // "Pedido" (RadioButton2)
    bool box6 = false;    // "Modelos:" box "6"
    QString cnpj;         // EMPRESA.CNPJ
    bool matrix = false;  // CONTROLE position 16: dot-matrix printer
    int model = 0;        // PARAM.N_DIAS_LIM
    bool pedido = false;  // PARAM.PEDIDO "1": main layout and its tables
    bool conferencia = false;
    bool resumo = false;
    bool checkL = false;
    bool contrato = false;
    bool forma = false;
    bool odProducao = false;
    bool summaryRight = false;  // LIBERA position 107
    bool labour = false;        // RealEdit12 above 0
    QString resumoModo;         // the summary kind the form holds
};

// One row of a layout table.
struct LayoutRule {
    enum class Test { Box6, Company, Matrix, Model };
    Test test;
    const char* cnpj;  // Company
    int modelFrom;     // Model: N_DIAS_LIM from .. to
    int modelTo;
    const char* layout;
};

// Budgets (no match: no main layout).
inline constexpr LayoutRule kBudgetLayouts[] = {
    {LayoutRule::Test::Box6, nullptr, 0, 0, "TF_Impedido_f"},
    {LayoutRule::Test::Company, "90.000.023/0001-23", 0, 0, "TF_Impedido_c_brenol"},
    {LayoutRule::Test::Company, "90.000.019/0001-19", 0, 0, "TF_Impedido_qrt"},
    {LayoutRule::Test::Company, "90.000.024/0001-24", 0, 0, "TF_Impedido_vsn"},
    {LayoutRule::Test::Matrix, nullptr, 0, 0, "TF_Impedido_im"},
    {LayoutRule::Test::Model, nullptr, 1, 1, "TF_Impedido"},
    {LayoutRule::Test::Model, nullptr, 2, 2, "TF_Impedido_a"},
    {LayoutRule::Test::Model, nullptr, 3, 3, "TF_Impedido_b"},
    {LayoutRule::Test::Model, nullptr, 4, 4, "TF_impedido_c"},
    {LayoutRule::Test::Model, nullptr, 5, 5, "TF_impedido_d"},
    {LayoutRule::Test::Model, nullptr, 6, 6, "TF_Impedido_e"},
    {LayoutRule::Test::Model, nullptr, 7, 7, "TF_Impedido_ma"},
};

// Orders: box "6" plays no part here.
inline constexpr LayoutRule kOrderLayouts[] = {
    {LayoutRule::Test::Matrix, nullptr, 0, 0, "TF_Impevenda_im"},
    {LayoutRule::Test::Company, "90.000.023/0001-23", 0, 0, "TF_impevenda_brenol"},
    {LayoutRule::Test::Company, "90.000.024/0001-24", 0, 0, "TF_Impevenda_vsn"},
    {LayoutRule::Test::Company, "90.000.019/0001-19", 0, 0, "TF_Impevenda_qrt"},
    {LayoutRule::Test::Company, "90.000.025/0001-25", 0, 0, "TF_Impevenda_lum"},
    {LayoutRule::Test::Model, nullptr, 1, 7, "TF_Impevenda"},
};

std::optional<QString> chooseLayout(std::span<const LayoutRule> table, const DispatchFacts& facts);

struct DispatchPlan {
    bool refused = false;      // the Corvale firm without box "6": only the message
    bool handOff = false;      // the Corvale firm: its own print does everything
    bool buildTables = false;  // PEDIDO: rooms and printed lines, then the main layout
    std::optional<QString> mainLayout;
    bool checkReport = false;            // TF_Conferencia after an order's layout
    std::optional<QString> summaryMode;  // TF_Resumo in this ResumoModo; none: no summary
    QStringList companions;              // in order: TF_Check_L, TF_Normas, TF_Conven, TF_Contpro
};

DispatchPlan planDispatch(const DispatchFacts& facts);

}  // namespace printing
