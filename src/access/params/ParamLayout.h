// The screen of the parameter record: every check box and every edit of the
// two editors (TF_Parametro and TfrmConfig), each with its caption as the
// shop knows it, the page that holds it, whether it is ever shown and what
// it stands for in PARAM (a position of a switch string, a flag column, a
// model number). The editors build their pages from these tables and the
// rules (ParamEditor.h) name the boxes by their component names.
#pragma once

#include <QString>
#include <QVector>

namespace admin::params {

// The two editors of PARAM: the older parameter editor and the configuration
// dialog, nearly the same screen (see ParamEditor.h for the differences).
enum class Editor { Parametro, Config };

// The pages of the editor. The tree of tabs: "Com. Produção" (hidden);
// "Rotina Diária" with "Cont. Comissões", "Vendas/Orçamentos" ("Montagem "
// with five pages, "Relatórios"), the production orders, "Compras/Entradas",
// "Recibos" and "Agenda de Medição"; "Dados do Boleto" (hidden);
// "Financeiro"; "Outros"; "Cadastros".
enum class Page {
    ComProducao,
    ContComissoes,
    MontagemGeral,
    MontagemComissoes,
    MontagemRT,
    MontagemDescontos,
    MontagemOutros,
    Relatorios,
    OrdensProducao,
    ComprasEntradas,
    Recibos,
    AgendaMedicao,
    DadosBoleto,
    Financeiro,
    Outros,
    Cadastros,
};
QString pageCaption(Page page);
// The heading a group shows (some groups have none).
QString groupTitle(const QString& group);
// Pages whose tab is never shown.
bool isHiddenPage(Page page);

enum class BoxKind {
    Controle,           // CONTROLE position 2..50
    Controle1,          // CONTROLE1 position 1..86
    Flag,               // a one-character flag column
    BudgetModel,        // "Orç. Mod. n" (N_DIAS_LIM)
    ServiceOrderModel,  // "Mod. A" (1), "Mod. B" (2), "Mod. C" (3) (ENTREGA)
    PurchaseCode,       // CONTROLE position 1: "Com Codigo de Cadastro" (1), "... do Fabricante" (2)
    LancChequeCaixa,    // LANCCHEQUECAIXA, the configuration dialog's own box
};

struct BoxSpec {
    BoxKind kind;
    int position = 0;  // the switch position, the model's number or the choice
    QString column;    // flags
    QString caption;
    Page page;
    QString group;  // the group the box sits in (empty: none); see groupTitle()
    bool hidden = false;
    QString hint;
    // The component name: chkControle12, chkControle1_31, chkVERRT,
    // chkOrcMod3, chkModA, chkCodCadastro, chkLancChequeCaixa.
    QString name() const;
};

// Every box of either editor, in the order the pages show them.
const QVector<BoxSpec>& boxSpecs();
const BoxSpec* findBox(const QString& name);
// The box exists in that editor (CONTROLE1 85 and 86 are the parameter
// editor's; LANCCHEQUECAIXA the dialog's).
bool hasBox(Editor editor, const BoxSpec& box);
// The box is shown (besides the customer switches of ParamEditor).
bool showsBox(Editor editor, const BoxSpec& box);

// Names of the boxes the rules speak of.
QString controleBox(int position);
QString controle1Box(int position);
QString flagBox(const QString& column);
QString budgetModelBox(int model);
inline const QString kModA = QStringLiteral("chkModA");
inline const QString kModB = QStringLiteral("chkModB");
inline const QString kModC = QStringLiteral("chkModC");
inline const QString kCodCadastro = QStringLiteral("chkCodCadastro");
inline const QString kCodFabricante = QStringLiteral("chkCodFabricante");
inline const QString kLancChequeCaixa = QStringLiteral("chkLancChequeCaixa");

enum class EditKind {
    Number,   // a number box with `decimals` places
    Integer,  // a number box of whole numbers, written as an integer
    Text,     // free text (also the counts and years kept as text)
    Combo,    // the skin's name
};

struct EditSpec {
    QString column;
    QString caption;
    Page page;
    QString group;
    EditKind kind = EditKind::Number;
    int decimals = 2;
    bool hidden = false;
    // Disabled until "&Alterar" (and again after "&Grava").
    bool lockedUntilAlterar = false;
    int maxLength = 0;  // typed characters; 0: the column's width
    QString after;      // a label after the edit ("%", "Dias")
    QString hint;
    // edtNPARC ..., edtTabDef for TABDEF.
    QString name() const;
};

const QVector<EditSpec>& editSpecs();
const EditSpec* findEdit(const QString& column);
bool hasEdit(Editor editor, const EditSpec& edit);

// The skins the "Design" box lists, in order.
const QStringList& skinNames();

// The customer firms whose CNPJ changes the screen.
inline const QString kRtTableCnpj = QStringLiteral("90.000.002/0001-02");
inline const QString kFreightCnpj = QStringLiteral("90.000.009/0001-09");
inline const QString kExecutionDaysCnpj = QStringLiteral("90.000.014/0001-14");

}  // namespace admin::params
