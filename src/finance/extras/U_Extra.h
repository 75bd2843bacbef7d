// "Relação de Extras" (TF_Extras): the extras of the orders in a period,
// posted to the receivables ("Lançar no Financeiro"), waived ("Lançar
// Abono"), deactivated or reactivated by a double click, and printed
// (TF_Extras1). The rules are ExtrasList's; the window keeps the boxes.
#pragma once

#include "finance/extras/ExtrasList.h"
#include "kit/ui/EditHold.h"
#include "kit/ui/FormGlobal.h"
#include "kit/ui/RunSelection.h"
#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Extras;
}

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db

namespace finance::extras {

class TF_Extras;
inline kit::ui::FormGlobal<TF_Extras> F_Extras;

class TF_Extras : public QDialog {
    Q_OBJECT
public:
    explicit TF_Extras(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Extras() override;

    std::unique_ptr<Ui::TF_Extras> ui;
    kit::db::DataSet& extras() { return *extras_; }

    bool calcular();            // "Calcular", and leaving the period's end
    void lancar();              // "Lançar no Financeiro": the posting panel
    bool confirmaLancamento();  // its "Confirma"
    void sairLancamento();      // its "&Sair"
    void lancarAbono();         // "Lançar Abono": the waiver panel
    bool confirmaAbono();       // its "Confirma"
    void sairAbono();           // its "&Sair"
    bool alternarAtivo();       // a double click on a row
    void imprimir();            // "Impressão"

private:
    ExtraFilter filter(bool boxes, bool& ok) const;
    void relist(const QString& sql, const QVariantMap& params);
    // After a change: the period, the status and the order, not the boxes.
    void reload();
    // The list read for the period typed now: what a print then names.
    void listed(const ExtraFilter& f);
    // A panel opens on the current row; the list waits until it closes.
    void openPanel();
    bool hasRow() const;
    void closePanels();
    void readAgain();
    void loadPayForms();

    registers::Context ctx_;
    std::unique_ptr<kit::db::Transaction> tr_;
    std::unique_ptr<kit::db::DataSet> extras_;
    ExtraRow acting_;  // the row an open panel acts on, as read
    // While a panel is open the list waits: it is the row read at opening
    // that "Confirma" writes.
    kit::ui::EditHold hold_{this, QStringLiteral("TF_Extras")};
    // The period the list was last read for ("Calcular" or the reading after
    // an action); empty while the list holds every row.
    kit::ui::RunSelection run_;
    kit::ui::FormGlobalBinding<TF_Extras> global_{F_Extras, this};
};

}  // namespace finance::extras
