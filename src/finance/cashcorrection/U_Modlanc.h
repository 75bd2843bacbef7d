// "Moficação e Exclusão dos Lançamentos no Caixa." (TF_Modlanc): a master
// picks a period, a posting of the cash book, and corrects its account,
// date, chart code and histories with its journal row ("Alterar", "Gravar");
// "Sair" works every account's balance out again. The rules are
// CashCorrection's.
#pragma once

#include "finance/cashcorrection/CashCorrection.h"
#include "kit/ui/EditHold.h"
#include "kit/ui/FormGlobal.h"
#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Modlanc;
}

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db

namespace finance::cashcorrection {

class TF_Modlanc;
inline kit::ui::FormGlobal<TF_Modlanc> F_Modlanc;

class TF_Modlanc : public QDialog {
    Q_OBJECT
public:
    explicit TF_Modlanc(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Modlanc() override;

    std::unique_ptr<Ui::TF_Modlanc> ui;
    kit::db::DataSet& caixa() { return *caixa_; }
    kit::db::DataSet& debits() { return *debits_; }
    kit::db::DataSet& credits() { return *credits_; }
    kit::db::DataSet& account() { return *account_; }

    bool selecionar();  // "Selecionar"
    void carregar();    // a click or a key on the cash grid: the posting's boxes
    void alterar();     // "Alterar"
    void cancelar();    // "Cancelar"
    bool gravar();      // "Gravar"
    bool sair();        // "Sair": the balances, then the form closes

protected:
    void reject() override;  // no close box, no Esc: "Sair" leaves
    void closeEvent(QCloseEvent* e) override;

private:
    void setCorrecting(bool on);
    void endWithoutWriting();
    // What the edit row shows: the account's and plan's keys, the date as
    // typed, the two histories.
    struct Boxes {
        QString conta, plan, date, hist, hist1;
    };
    Boxes boxes() const;
    void readAgainKeepingTyped();
    void loadLists();
    static void openOn(kit::db::DataSet& ds, const QString& sql, const QVariantMap& params);

    registers::Context ctx_;
    std::unique_ptr<kit::db::Transaction> tr_;
    std::unique_ptr<kit::db::DataSet> caixa_, debits_, credits_, account_;
    bool leaving_ = false;
    Boxes shown_;  // the edit row as the posting filled it
    // From "Alterar" to "Gravar" or "Cancelar": a posting clicked meanwhile
    // fills the boxes and becomes the one corrected.
    kit::ui::EditHold hold_{this, QStringLiteral("TF_Modlanc")};
    kit::ui::FormGlobalBinding<TF_Modlanc> global_{F_Modlanc, this};
};

}  // namespace finance::cashcorrection
