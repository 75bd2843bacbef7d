// The save of the sales form ("&Gravar") without its widgets: the checks
// that may refuse it, the preparation of the user's items with their RT,
// totals and commission, and the writing of everything the document carries
// — contract number, header, items, room texts, architects, stock,
// receivables, commissions, RT, history and the rebuilt plan — in ONE
// transaction: all of it is stored, or none of it (an error rolls it back,
// the counter included). The order's folders are made after the commit.
//
//   SaveDocument doc = ...;                       // what the form shows
//   SalesSave save(db, session, U_Vendas);
//   SaveOutcome out = save.run(doc);
//   if (out.saved) show(out.code);
//
// The form (VendasSave.cpp) reads its boxes into a SaveDocument, calls run()
// and shows the outcome; tests drive it directly.
#pragma once

#include "sales/form/SalesParams.h"
#include "sales/form/SalesState.h"
#include "sales/save/SaveRules.h"

#include "kit/db/Transaction.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace kit::db {
class Database;
}

namespace sales {
class StockLines;
}  // namespace sales

namespace sales::save {

// The refusals, in the order the save tests them.
inline const QString kPerfilObrigatorio = QStringLiteral("É obrigatório informar o Perfil");
inline const QString kPrazoObrigatorio = QStringLiteral("É obrigatório informar o prazo de entrega.");
inline const QString kDataInvalida = QStringLiteral("Data Inválida!");
inline const QString kFormaPagamento =
    QStringLiteral("É obrigatório informar a forma de pagamento, se é a Vista ou a Prazo");
inline const QString kEnderecoObra = QStringLiteral("O endereço da obra esta incompleto, verifique...");
inline const QString kClienteNaoLocalizado = QStringLiteral("Cliente Não Localizado...");
inline const QString kCadastroCliente = QStringLiteral("É necessário completar o cadastro do Cliente");
inline const QString kConfirmaPrazo = QStringLiteral(", Confirma Este prazo para entrega?");
inline const QString kNadaGravar = QStringLiteral("Não existe nada a ser gravado");
inline const QString kLocalHistorico = QStringLiteral("Vendas - Orçamento");

// The job-site panel (Panel12).
struct JobSite {
    QString obra, endereco, complemento, bairro, cidade, uf, telefone, cep, contato, engenheiro, referencia;
    int code = 0;  // Edit38
};

// The document as the form shows it when "Gravar" is pressed.
struct SaveDocument {
    int document = 0;                        // Edit1 (0: not stored yet)
    QDate date;                              // MaskEdit1
    bool order = false;                      // "Pedido" (else "Orçamento")
    bool cash = false, instalments = false;  // "A Vista" / "A Prazo"
    QString deliveryTerm;                    // Edit16
    QString profile;                         // Edit36
    int client = 0;                          // Edit5
    QString clientName;                      // Edit2
    QString seller, architect, marketing;    // the three list boxes, as shown
    QString locality;                        // DBLookupComboBox4
    QString obs, services;                   // Memo1, Memo7
    JobSite site;
    double rtPercent = 0;              // RealEdit16
    Money discount;                    // RealEdit13
    Money total;                       // RealEdit11 "Total Geral:" as shown (the checks read it)
    double discountPercent = 0;        // RealEdit9
    Money installation;                // RealEdit26
    Money freight;                     // RealEdit23 as typed
    Money received;                    // RealEdit27
    Money downPayment;                 // RealEdit15
    Money commissionHeld;              // RealEdit28: commission rows already stored
    Money rtHeld;                      // RealEdit29: RT rows already stored
    Money rtStored;                    // RealEdit41: the header's RT as stored
    Money loadedInstallation;          // RealEdit12
    Money labour;                      // RealEdit25
    double markup = 0;                 // RealEdit59
    double majoration = 0;             // RealEdit34
    bool majorationSet = false;        // "Majorar Orçamento" set or undid it on this edit
    bool specialTable = false;         // CheckBox32
    QString cashForm, instalmentForm;  // payment forms by name (TABDESH.DESCRI)
    QList<qint64> architectRows;       // RTPED.CODIGO of the rows the RT panel holds
    QList<qint64> architectsRemoved;   // RTPED.CODIGO of the stored rows "-" took off
    bool discountUnreleased = false;   // a discount above the limit waits for its release password
    // The figure the payment plan was generated from (none: no plan
    // generated on this document).
    std::optional<Money> planBase;
    // The RT index that stands released: the one a master's password kept
    // on this edit, or the stored document's own (none: neither).
    std::optional<double> rtReleased;
};

// Who saves, and the firm they save for.
struct SaveSession {
    int user = 0;      // the scratch rows' owner
    QString userCode;  // USUARIOS.CODIGO, for the history
    QString userName;  // MOVIMENTO.USUARIO
    QString companyCnpj;
};

// Where a refusal leaves the form.
// DiscountRelease: a discount above the limit waits for its password (the
// release panel asks it again). Plan: the plan on terms is not for the
// document saved (the payment panel opens again). RtRelease: an RT index
// above the limit waits for its password (the release panel asks it again).
enum class Refusal { None, Message, JobSite, ClientRecord, NotConfirmed, DiscountRelease, Plan, RtRelease };

// The stages of the writing, in order (tests inject failures at one).
// The stages of a save, in order; Preparing and Prepared come before the
// writing transaction writes anything.
enum class SaveStage { Preparing, Prepared, Header, Items, Stock, Receivables, History, Plan };

struct SaveOutcome {
    bool saved = false;
    Refusal refusal = Refusal::None;
    QString message;            // the refusal's text (empty: none shown)
    int code = 0;               // MOVIMENTO.CODIGO
    std::int64_t contract = 0;  // a contract number taken by this save
    Money sales, freight, grand, commission, rt, rtSum;
    double discountPercent = 0;
    bool chequeForm = false;  // a payment form of the plan takes cheques
};

class SalesSave {
public:
    SalesSave(kit::db::Database& db, SaveSession session, SalesState& state);

    // The whole save. Refusals come back in the outcome (nothing written);
    // a database error propagates after the transaction rolled back.
    SaveOutcome run(const SaveDocument& doc);

    // "Total de Vendas:" as this save would price the user's items now (their
    // RT with the document's index), nothing written.
    Money itemsTotal(const SaveDocument& doc);

    // The question on the delivery term (off for the majoration's second
    // save, which the user already confirmed).
    bool confirmTerm = true;

    // The majoration of the firm that marks up its budgets: its second save
    // raises the user's raw-material items by `index` percent (to whole
    // reais when `whole`) inside its own transaction, before it reads them,
    // so a refusal or an error leaves the items as they were, never raised
    // without the document that says so.
    struct Raise {
        double index = 0;
        bool whole = false;
    };
    std::optional<Raise> majorate;

    // Called at each stage, inside the transaction: the form's progress
    // panel, and tests that inject a failure.
    std::function<void(kit::db::Transaction&, SaveStage)> stageHook;

    // The order's document folders under `base` (PARAM.DOCIE): made when
    // missing, never outside the base. False when the base is empty or a
    // folder could not be made.
    static bool makeOrderFolders(const QString& base, int order, const QString& clientName);

private:
    struct Item;
    struct Prepared;
    struct Plan;

    SaveOutcome refuse(Refusal r, const QString& message);
    bool check(const SaveDocument& doc, SaveOutcome& out);
    // `holdProducts`: the save takes each product its items name (a preview
    // of the totals holds nothing another seat could wait for).
    void readItems(kit::db::Transaction& tr, Prepared& p, bool holdProducts = true);
    void prepare(kit::db::Transaction& tr, const SaveDocument& doc, Prepared& p);
    // Each item's group as the document stores it, written back to its
    // scratch row where it changed (ItemGroups.cpp).
    void settleItemGroups(kit::db::Transaction& tr, Prepared& p);
    void repriceItems(kit::db::Transaction& tr, const SaveDocument& doc, Prepared& p);
    void writeDocument(kit::db::Transaction& tr, const SaveDocument& doc, Prepared& p, SaveOutcome& out);
    void writeStock(kit::db::Transaction& tr, const StockLines& took);
    double stockTaken(const SaveDocument& doc, const Prepared& p, const Item& i) const;
    // What the item takes by its product, whatever the switch CONTROLE1 11.
    double stockByRule(const Prepared& p, const Item& i) const;
    void writeReceivables(kit::db::Transaction& tr, const SaveDocument& doc, Prepared& p, SaveOutcome& out);
    void redoPlan(kit::db::Transaction& tr, const SaveDocument& doc, Prepared& p);
    void writeHistory(kit::db::Transaction& tr, const SaveDocument& doc, const Prepared& p);
    void rebuildPlan(kit::db::Transaction& tr, const Prepared& p);
    void stage(kit::db::Transaction& tr, SaveStage s);

    kit::db::Database& db_;
    SaveSession session_;
    SalesState& state_;
    SalesParams params_;
};

}  // namespace sales::save
